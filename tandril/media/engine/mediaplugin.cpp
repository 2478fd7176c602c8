// The media plugin: the only code of the suite that links Qt Multimedia and
// Qt TextToSpeech.

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QStringList>
#include <QTextToSpeech>
#include <QVideoWidget>

#include <memory>
#include <type_traits>

#include "tandril/media/engine/mediaentry.h"

namespace {

// The picture of a video, with the player and its sound output as children.
class PlayerView : public QVideoWidget, public media::PlayerControls {
  Q_OBJECT
  Q_INTERFACES(media::PlayerControls)

 public:
  explicit PlayerView(QWidget *parent) : QVideoWidget(parent), player_(new QMediaPlayer(this)) {
    player_->setAudioOutput(new QAudioOutput(this));
    player_->setVideoOutput(this);
  }

  void play(const QUrl &source) override {
    player_->stop();
    player_->setSource(source);
    if (!source.isEmpty()) player_->play();
  }
  void stop() override { player_->stop(); }
  QUrl source() const override { return player_->source(); }
  bool playing() const override { return player_->playbackState() == QMediaPlayer::PlayingState; }
  void onChanged(QObject *context, std::function<void(bool, bool)> changed) override {
    auto tell = [this, changed = std::move(changed)] { changed(playing(), player_->hasVideo()); };
    connect(player_, &QMediaPlayer::playbackStateChanged, context, tell);
    connect(player_, &QMediaPlayer::hasVideoChanged, context, tell);
  }

 private:
  QMediaPlayer *player_;
};

class Voice : public QObject, public media::VoiceControls {
  Q_OBJECT
  Q_INTERFACES(media::VoiceControls)

 public:
  explicit Voice(std::unique_ptr<QTextToSpeech> speech) : speech_(std::move(speech)) {}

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
  void onStateChanged(QObject *context, std::function<void()> changed) override {
    connect(speech_.get(), &QTextToSpeech::stateChanged, context, [changed = std::move(changed)] { changed(); });
  }

 private:
  std::unique_ptr<QTextToSpeech> speech_;
};

}  // namespace

extern "C" Q_DECL_EXPORT QWidget *tandril_create_player_view(QWidget *parent) { return new PlayerView(parent); }

extern "C" Q_DECL_EXPORT QObject *tandril_create_voice() {
  QStringList engines = QTextToSpeech::availableEngines();
  // speech-dispatcher speaks with the voice the desktop is set up for;
  // flite works without any daemon.
  for (const char *preferred : {"flite", "speechd"}) {
    if (engines.removeOne(QLatin1String(preferred))) engines.prepend(QLatin1String(preferred));
  }
  for (const QString &name : engines) {
    auto speech = std::make_unique<QTextToSpeech>(name);
    if (speech->state() != QTextToSpeech::Error) return new Voice(std::move(speech));
  }
  return nullptr;
}

// The loader calls through these types; a changed signature fails here.
static_assert(std::is_same_v<decltype(&tandril_create_player_view), media::PlayerViewFactory>);
static_assert(std::is_same_v<decltype(&tandril_create_voice), media::VoiceFactory>);

#include "mediaplugin.moc"
