#include "tandril/web/webview.h"

#include <QLabel>
#include <QVBoxLayout>

#include "tandril/web/engineentry.h"
#include "tandril/web/engineloader.h"

namespace web {

WebView::WebView(QWidget *parent) : WebView(&EngineLoader::shared(), parent) {}

WebView::WebView(EngineLoader *loader, QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  engine_ = loader->createView(this);
  controls_ = qobject_cast<EngineControls *>(engine_);  // the loader made sure of it
  if (controls_) {
    engine_->setObjectName(QStringLiteral("engine"));
    layout->addWidget(engine_);
    setFocusProxy(engine_);
    controls_->onLoadFinished(this, [this](bool ok) { Q_EMIT loadFinished(ok); });
    return;
  }
  delete engine_;
  engine_ = nullptr;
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
  if (controls_)
    controls_->setUrl(url);
  else
    showAddress(url);
}

QUrl WebView::url() const { return controls_ ? controls_->url() : shownUrl_; }

void WebView::setHtml(const QString &html, const QUrl &baseUrl) {
  if (controls_)
    controls_->setHtml(html, baseUrl);
  else
    showAddress(baseUrl);
}

void WebView::setContent(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl) {
  if (controls_)
    controls_->setContent(data, mimeType, baseUrl);
  else
    showAddress(baseUrl);
}

void WebView::setAudioMuted(bool muted) {
  if (controls_) controls_->setAudioMuted(muted);
}

void WebView::back() {
  if (controls_) controls_->back();
}
void WebView::forward() {
  if (controls_) controls_->forward();
}
void WebView::stop() {
  if (controls_) controls_->stop();
}

void WebView::reload() {
  if (controls_)
    controls_->reload();
  else if (!shownUrl_.isEmpty())
    showAddress(shownUrl_);
}

void WebView::showAddress(const QUrl &url) {
  shownUrl_ = url;
  address_->setText(url.isLocalFile() ? url.toLocalFile() : url.toDisplayString());
  // Reported later, as a browser would, so that a caller connecting after
  // setUrl still hears of it.
  QMetaObject::invokeMethod(this, [this] { Q_EMIT loadFinished(false); }, Qt::QueuedConnection);
}

}  // namespace web
