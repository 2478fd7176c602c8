#pragma once
// The media and voice of one study window: the media pane with its lookup
// (getMultimedia) and the queued voice (SpeakWord).

#include <QObject>
#include <QPointer>

#include <memory>

#include "tandril/host/studyhost.h"
#include "tandril/media/medialookup.h"
#include "tandril/media/mediapane.h"
#include "tandril/media/speechqueue.h"

class Settings;

namespace net {
class HttpClient;
}

namespace media {

class MediaSession : public QObject, public StudyMedia {
  Q_OBJECT
 public:
  // settings gives UseMultimedia at every lookup; http may be null (web
  // word books then find no media); the engine is made at the first text.
  MediaSession(Settings *settings, net::HttpClient *http, SpeechEngineFactory speech);
  ~MediaSession() override;

  QWidget *pane() override { return pane_; }
  void getMultimedia(const QString &word, const QString &folder) override;
  void SpeakWord(int position, const QString &meaning) override;
  void speakText(const QString &text) override;
  void stop() override;

  MediaPane *mediaPane() const { return pane_; }
  bool lookupRunning() const { return web_.running(); }

 private:
  Settings *settings_;
  QPointer<MediaPane> pane_;
  LocalFiles files_;
  WebLookup web_;
  SpeechQueue speech_;
};

// What the main window puts into StudyContext::media.
std::function<std::unique_ptr<StudyMedia>(QWidget *window)> makeStudyMediaFactory(Settings *settings,
                                                                                  net::HttpClient *http);

}  // namespace media
