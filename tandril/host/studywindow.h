#pragma once
// Small pieces every study window shares: twips, the silent media stand-in,
// and how run texts with CR LF are shown in a label.

#include <QString>
#include <QWidget>

#include <memory>

#include "tandril/host/studyhost.h"

// Window geometry is given in twips; 15 twips make one device-independent pixel.
constexpr int twips(int value) { return value / 15; }

// What a window gets without a media module: an empty pane and no voice.
class SilentStudyMedia : public StudyMedia {
 public:
  QWidget *pane() override { return new QWidget; }
  void getMultimedia(const QString &, const QString &) override {}
  void SpeakWord(int, const QString &) override {}
  void speakText(const QString &) override {}
  void stop() override {}
};

// The window's media and voice, or the silent stand-in.
inline std::unique_ptr<StudyMedia> makeStudyMedia(const StudyContext &context, QWidget *window) {
  std::unique_ptr<StudyMedia> media;
  if (context.media) media = context.media(window);
  if (!media) media = std::make_unique<SilentStudyMedia>();
  return media;
}

// Text that a run keeps with CR LF line ends, as a label shows it.
inline QString displayLines(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
