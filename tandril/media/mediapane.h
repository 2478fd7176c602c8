#pragma once
// The media pane of a study window: the picture imgbox centred at its own
// size, the web view wb for pages and the player wmv for sounds and videos,
// both filling the pane over the picture. The web view and the player are
// made when first needed.

#include <QImage>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

#include "tandril/media/medialookup.h"

class QLabel;
class QStackedLayout;

namespace web {
class WebView;
}

namespace media {

class PlayerControls;

class MediaPane : public QWidget {
  Q_OBJECT
 public:
  explicit MediaPane(QWidget *parent = nullptr);
  ~MediaPane() override;

  // Blank picture, player stopped and closed and hidden, web view hidden.
  void reset();
  // Shows what a lookup found.
  void showResult(const MediaResult &result);
  // Stops the player; what is shown stays.
  void stopPlayback();

  // The picture loader of the lookups: a QImage in the QVariant, or null.
  static QVariant loadPicture(const QString &path);

  QLabel *imgbox() const { return imgbox_; }
  web::WebView *wb() const { return wb_; }  // null until the first page
  QWidget *wmv() const { return wmv_; }       // null until the first sound or video
  // The player in wmv, null until the first sound or video or without the
  // media plugin.
  PlayerControls *player() const { return player_; }

 Q_SIGNALS:
  // A page shown in wb has finished loading.
  void pageLoaded();

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void ensureWebView();
  void ensurePlayer();
  void showPage(const QString &address);
  void centreImgbox();

  QLabel *imgbox_;
  QPixmap imgblank_;
  web::WebView *wb_ = nullptr;
  QWidget *wmv_ = nullptr;
  QStackedLayout *wmvStack_ = nullptr;
  QWidget *video_ = nullptr;
  QLabel *sound_ = nullptr;
  PlayerControls *player_ = nullptr;
};

}  // namespace media
