#include "tandril/web/webview.h"

#include <QLabel>
#include <QVBoxLayout>

#include "tandril/web/engineloader.h"

namespace web {

WebView::WebView(QWidget *parent) : WebView(&EngineLoader::shared(), parent) {}

WebView::WebView(EngineLoader *loader, QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  engine_ = loader->createView(this);
  if (engine_) {
    engine_->setObjectName(QStringLiteral("engine"));
    layout->addWidget(engine_);
    setFocusProxy(engine_);
    connect(engine_, SIGNAL(loadFinished(bool)), this, SIGNAL(loadFinished(bool)));
    return;
  }
  address_ = new QLabel(this);
  address_->setObjectName(QStringLiteral("address"));
  address_->setAlignment(Qt::AlignCenter);
  address_->setTextFormat(Qt::PlainText);
  address_->setWordWrap(true);
  address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  address_->setAutoFillBackground(true);
  layout->addWidget(address_);
}

WebView::~WebView() = default;

void WebView::setUrl(const QUrl &url) {
  if (engine_)
    engine_->setProperty("url", url);
  else
    showAddress(url);
}

QUrl WebView::url() const { return engine_ ? engine_->property("url").toUrl() : shownUrl_; }

void WebView::setHtml(const QString &html, const QUrl &baseUrl) {
  if (engine_)
    QMetaObject::invokeMethod(engine_, "setHtml", Q_ARG(QString, html), Q_ARG(QUrl, baseUrl));
  else
    showAddress(baseUrl);
}

void WebView::setContent(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl) {
  if (engine_)
    QMetaObject::invokeMethod(engine_, "setContent", Q_ARG(QByteArray, data), Q_ARG(QString, mimeType),
                              Q_ARG(QUrl, baseUrl));
  else
    showAddress(baseUrl);
}

void WebView::setAudioMuted(bool muted) {
  if (engine_) engine_->setProperty("audioMuted", muted);
}

void WebView::back() { invoke("back"); }
void WebView::forward() { invoke("forward"); }
void WebView::stop() { invoke("stop"); }

void WebView::reload() {
  if (engine_)
    invoke("reload");
  else if (!shownUrl_.isEmpty())
    showAddress(shownUrl_);
}

void WebView::invoke(const char *method) {
  if (engine_) QMetaObject::invokeMethod(engine_, method);
}

void WebView::showAddress(const QUrl &url) {
  shownUrl_ = url;
  address_->setText(url.isLocalFile() ? url.toLocalFile() : url.toDisplayString());
  // Reported later, as a browser would, so that a caller connecting after
  // setUrl still hears of it.
  QMetaObject::invokeMethod(this, [this] { Q_EMIT loadFinished(false); }, Qt::QueuedConnection);
}

}  // namespace web
