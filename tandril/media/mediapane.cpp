#include "tandril/media/mediapane.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedLayout>

#include "common/textfile.h"
#include "common/wordbook.h"
#include "tandril/media/desktopmedia.h"
#include "tandril/media/engine/mediaentry.h"
#include "tandril/web/webview.h"

namespace media {

namespace {

// Plain text pages are decoded as the suite reads every text file (UTF-8,
// UTF-16 or code page 949) instead of leaving the encoding to the browser's
// guess; a larger one is left to the web view.
constexpr qint64 kMaxDecodedText = 1024 * 1024;
// Far above any picture shown at its own size in a pane.
constexpr qint64 kMaxPictureFile = 64 * 1024 * 1024;

QUrl urlOf(const QString &address) {
  return isWebAddress(address) ? QUrl(address, QUrl::TolerantMode) : QUrl::fromLocalFile(address);
}

}  // namespace

MediaPane::MediaPane(QWidget *parent) : QWidget(parent), imgbox_(new QLabel(this)), imgblank_(1, 1) {
  setObjectName(QStringLiteral("media_pane"));
  imgblank_.fill(Qt::transparent);
  imgbox_->setObjectName(QStringLiteral("imgbox"));
  imgbox_->setPixmap(imgblank_);
  imgbox_->resize(imgblank_.size());
}

MediaPane::~MediaPane() = default;

QVariant MediaPane::loadPicture(const QString &path) {
  // Only a regular file within the cap: a FIFO or device named like a
  // picture is passed over without waiting. A missing file, the usual case,
  // costs one failed open.
  QFile file(path);
  if (!textfile::openForReading(file, kMaxPictureFile)) return {};
  QImageReader reader(&file);
  const QImage image = reader.read();
  return image.isNull() ? QVariant() : QVariant::fromValue(image);
}

void MediaPane::reset() {
  imgbox_->setPixmap(imgblank_);
  imgbox_->resize(imgblank_.size());
  centreImgbox();
  if (wmv_) {
    if (player_) player_->play(QUrl());  // stops and releases the file
    wmv_->hide();
  }
  if (wb_) {
    wb_->stop();
    wb_->setAudioMuted(true);  // a hidden page stays silent
    wb_->hide();
  }
}

void MediaPane::stopPlayback() {
  if (player_) player_->stop();
  if (wb_) wb_->stop();
}

void MediaPane::showResult(const MediaResult &result) {
  const QImage image = result.picture.value<QImage>();
  if (!image.isNull()) {
    const QPixmap pixmap = QPixmap::fromImage(image);
    imgbox_->setPixmap(pixmap);
    imgbox_->resize(pixmap.size());
  }
  centreImgbox();
  if (result.kind == PageMedia) {
    showPage(result.address);
  } else if (result.kind == PlayerMedia) {
    ensurePlayer();
    sound_->setText(QStringLiteral("♪\n") + QFileInfo(QUrl::fromPercentEncoding(result.address.toUtf8())).fileName());
    wmvStack_->setCurrentWidget(sound_);
    wmv_->setGeometry(rect());
    wmv_->show();
    wmv_->raise();
    if (player_) player_->play(urlOf(result.address));
  }
}

void MediaPane::showPage(const QString &address) {
  ensureWebView();
  wb_->setGeometry(rect());
  wb_->setAudioMuted(false);
  wb_->show();
  wb_->raise();
  const QUrl url = urlOf(address);
  if (url.isLocalFile() && address.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
    QByteArray bytes;
    if (textfile::readBytes(address, &bytes, nullptr, kMaxDecodedText) && textfile::looksLikeText(bytes)) {
      wb_->setContent(textfile::decode(bytes).text.toUtf8(), QStringLiteral("text/plain;charset=utf-8"), url);
      return;
    }
  }
  wb_->setUrl(url);
}

void MediaPane::ensureWebView() {
  if (wb_) return;
  wb_ = new web::WebView(this);
  wb_->setObjectName(QStringLiteral("wb"));
  connect(wb_, &web::WebView::loadFinished, this, [this] { Q_EMIT pageLoaded(); });
  wb_->hide();
}

void MediaPane::ensurePlayer() {
  if (wmv_) return;
  wmv_ = new QWidget(this);
  wmv_->setObjectName(QStringLiteral("wmv"));
  wmvStack_ = new QStackedLayout(wmv_);
  wmvStack_->setContentsMargins(0, 0, 0, 0);
  sound_ = new QLabel(wmv_);
  sound_->setObjectName(QStringLiteral("wmvsound"));
  sound_->setAlignment(Qt::AlignCenter);
  sound_->setAutoFillBackground(true);
  QFont font = sound_->font();
  font.setPointSize(font.pointSize() * 2);
  sound_->setFont(font);
  wmvStack_->addWidget(sound_);
  // Without the media plugin the name of the sound is shown and nothing plays.
  if (QWidget *video = createPlayerView(wmv_)) {
    video_ = video;
    video_->setObjectName(QStringLiteral("wmvvideo"));
    wmvStack_->addWidget(video_);
    player_ = qobject_cast<PlayerControls *>(video_);
    player_->onChanged(this, [this](bool, bool hasVideo) { wmvStack_->setCurrentWidget(hasVideo ? video_ : sound_); });
  }
  wmv_->hide();
}

void MediaPane::centreImgbox() {
  imgbox_->move((width() - imgbox_->width()) / 2, (height() - imgbox_->height()) / 2);
}

void MediaPane::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (wb_) wb_->setGeometry(rect());
  if (wmv_) wmv_->setGeometry(rect());
  centreImgbox();
}

}  // namespace media
