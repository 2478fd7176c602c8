// The web engine plugin: the only code of the suite that links Qt WebEngine.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <type_traits>

#include "tandril/web/engineentry.h"

namespace {

// QWebEngineView with the controls the web view drives.
//
// A local page (a media page beside a word book, a text shown with a file
// address) is its author's content, not ours: it may neither read other
// local files nor reach the network.
class EngineView : public QWebEngineView, public web::EngineControls {
  Q_OBJECT
  Q_INTERFACES(web::EngineControls)
  Q_PROPERTY(bool audioMuted READ audioMuted WRITE setAudioMuted)

 public:
  explicit EngineView(QWidget *parent) : QWebEngineView(parent) {
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  }

  void setUrl(const QUrl &url) override { QWebEngineView::setUrl(url); }
  QUrl url() const override { return QWebEngineView::url(); }
  void setHtml(const QString &html, const QUrl &baseUrl) override { QWebEngineView::setHtml(html, baseUrl); }
  void setContent(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl) override {
    QWebEngineView::setContent(data, mimeType, baseUrl);
  }
  bool audioMuted() const { return page()->isAudioMuted(); }
  void setAudioMuted(bool muted) override { page()->setAudioMuted(muted); }
  void back() override { QWebEngineView::back(); }
  void forward() override { QWebEngineView::forward(); }
  void stop() override { QWebEngineView::stop(); }
  void reload() override { QWebEngineView::reload(); }
  QMetaObject::Connection onLoadFinished(QObject *context, std::function<void(bool)> done) override {
    return connect(this, &QWebEngineView::loadFinished, context, std::move(done));
  }
};

}  // namespace

extern "C" Q_DECL_EXPORT QWidget *tandril_create_web_view(QWidget *parent) {
  // The engine draws through a GL context shared with every other one. With
  // the engine loaded only when the first page is wanted, the loader has
  // asked for sharing just before, and the context is made with the first
  // view instead of at start-up.
  static const bool sharedGlReady = (QtWebEngineQuick::initialize(), true);
  Q_UNUSED(sharedGlReady);
  return new EngineView(parent);
}

// The loader calls through this type; a changed signature fails here.
static_assert(std::is_same_v<decltype(&tandril_create_web_view), web::EngineViewFactory>);

#include "webengineplugin.moc"
