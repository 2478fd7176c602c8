#pragma once
// The suite's web view. The browser itself comes from the web engine plugin,
// loaded when the first view is made; without the plugin the view shows the
// address as text and reports every load as failed.

#include <QUrl>
#include <QWidget>

class QLabel;

namespace web {

class EngineControls;
class EngineLoader;

class WebView : public QWidget {
  Q_OBJECT
 public:
  explicit WebView(QWidget *parent = nullptr);  // over EngineLoader::shared()
  explicit WebView(EngineLoader *loader, QWidget *parent = nullptr);
  ~WebView() override;

  void setUrl(const QUrl &url);
  void load(const QUrl &url) { setUrl(url); }
  QUrl url() const;
  void setHtml(const QString &html, const QUrl &baseUrl = QUrl());
  // data shown as mimeType, e.g. "text/plain;charset=utf-8".
  void setContent(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl = QUrl());
  // A muted page plays no sound.
  void setAudioMuted(bool muted);

  // The browser inside, or null when the address is shown as text.
  QWidget *engineView() const { return engine_; }

 public Q_SLOTS:
  void back();
  void forward();
  void stop();
  void reload();

 Q_SIGNALS:
  // As the browser reports it; always false without one.
  void loadFinished(bool ok);

 private:
  void showAddress(const QUrl &url);

  QWidget *engine_ = nullptr;
  EngineControls *controls_ = nullptr;  // engine_'s, typed
  QLabel *address_ = nullptr;  // without an engine
  QUrl shownUrl_;              // without an engine
};

}  // namespace web
