// A library in the web engine plugin's place that is not one (tests only).
#include <QWidget>

#ifdef WEB_FAKE_ENTRY
extern "C" Q_DECL_EXPORT QWidget *tandril_create_web_view(QWidget *parent) { return new QWidget(parent); }
#else
extern "C" Q_DECL_EXPORT int tandril_web_fake_plugin() { return 1; }
#endif
