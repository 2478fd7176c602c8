// kimo: the smart converter, free text lists into word books.
#include <QApplication>

#include "common/widgets/messagebox.h"

#include "kimo/frmmain.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  ui::installQtTranslations(app);
  QApplication::setApplicationName(QStringLiteral("kimo"));
  kimo::frmmain window;
  window.show();
  return app.exec();
}
