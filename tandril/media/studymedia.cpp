#include "tandril/media/studymedia.h"

#include "common/wordbook.h"
#include "tandril/data/settings.h"
#include "tandril/media/desktopmedia.h"

namespace media {

MediaSession::MediaSession(Settings *settings, net::HttpClient *http, SpeechEngineFactory speech)
    : settings_(settings),
      pane_(new MediaPane),
      files_(realFiles(&MediaPane::loadPicture)),
      web_(webAccess(http, &MediaPane::loadPicture)),
      speech_(std::move(speech)) {
  connect(pane_, &MediaPane::pageLoaded, this, [this] {
    if (onPageLoaded) onPageLoaded();
  });
}

MediaSession::~MediaSession() {
  web_.cancel();
  // The window normally owns the pane by now; one never placed goes with us.
  if (pane_ && !pane_->parent()) delete pane_;
}

void MediaSession::getMultimedia(const QString &word, const QString &folder) {
  if (!settings_ || !settings_->values.UseMultimedia) return;
  web_.cancel();  // a late answer for an earlier question is dropped
  if (!pane_) return;
  pane_->reset();
  if (isWebAddress(folder)) {
    web_.start(word, folder, [this](const MediaResult &result) {
      if (pane_) pane_->showResult(result);
    });
    return;
  }
  pane_->showResult(lookupLocal(word, folder, files_));
}

void MediaSession::SpeakWord(int position, const QString &meaning) { speech_.speak(questionSpeech(position, meaning)); }

void MediaSession::speakText(const QString &text) { speech_.speak(text); }

void MediaSession::stop() {
  web_.cancel();
  speech_.stop();
  if (pane_) pane_->stopPlayback();
}

std::function<std::unique_ptr<StudyMedia>(QWidget *window)> makeStudyMediaFactory(Settings *settings,
                                                                                  net::HttpClient *http) {
  return [settings, http](QWidget *) -> std::unique_ptr<StudyMedia> {
    return std::make_unique<MediaSession>(settings, http, &makeDesktopSpeechEngine);
  };
}

}  // namespace media
