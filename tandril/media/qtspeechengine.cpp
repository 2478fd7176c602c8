#include "tandril/media/qtspeechengine.h"

#include <QTextToSpeech>

namespace media {

namespace {

class QtSpeechEngine : public SpeechEngine {
 public:
  explicit QtSpeechEngine(std::unique_ptr<QTextToSpeech> speech) : speech_(std::move(speech)) {
    connect(speech_.get(), &QTextToSpeech::stateChanged, this, &SpeechEngine::stateChanged);
  }
  State state() const override {
    switch (speech_->state()) {
      case QTextToSpeech::Ready:
        return State::Ready;
      case QTextToSpeech::Speaking:
      case QTextToSpeech::Paused:
        return State::Speaking;
      default:
        return State::Failed;
    }
  }
  void say(const QString &text) override { speech_->say(text); }
  void stop() override { speech_->stop(); }

 private:
  std::unique_ptr<QTextToSpeech> speech_;
};

}  // namespace

std::unique_ptr<SpeechEngine> makeDesktopSpeechEngine() {
  QStringList engines = QTextToSpeech::availableEngines();
  // speech-dispatcher speaks with the voice the desktop is set up for;
  // flite works without any daemon.
  for (const char *preferred : {"flite", "speechd"}) {
    if (engines.removeOne(QLatin1String(preferred))) engines.prepend(QLatin1String(preferred));
  }
  for (const QString &name : engines) {
    auto speech = std::make_unique<QTextToSpeech>(name);
    if (speech->state() != QTextToSpeech::Error) return std::make_unique<QtSpeechEngine>(std::move(speech));
  }
  return nullptr;
}

}  // namespace media
