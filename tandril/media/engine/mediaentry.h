#pragma once
// What the media plugin shows of itself: exported functions that make a
// player view and a voice, and the typed controls these offer. Nothing else
// of the plugin is seen from outside, so callers need no Qt Multimedia or
// Qt TextToSpeech header, and a program loads those libraries only when it
// first plays a sound or speaks.

#include <QMetaObject>
#include <QObject>
#include <QUrl>

#include <functional>

class QWidget;

namespace media {

// A player of sounds and videos that shows the picture of a video. The view
// is a QWidget that also implements this interface.
class PlayerControls {
 public:
  virtual ~PlayerControls() = default;

  // Plays source from its start; an empty address stops and releases the file.
  virtual void play(const QUrl &source) = 0;
  virtual void stop() = 0;
  virtual QUrl source() const = 0;
  virtual bool playing() const = 0;
  // changed(playing, hasVideo) whenever either changes, for as long as
  // context lives.
  virtual void onChanged(QObject *context, std::function<void(bool playing, bool hasVideo)> changed) = 0;
};

// A voice of the desktop's speech engine. The voice is a QObject that also
// implements this interface.
class VoiceControls {
 public:
  enum class State { Ready, Speaking, Failed };
  virtual ~VoiceControls() = default;

  virtual State state() const = 0;
  virtual void say(const QString &text) = 0;
  virtual void stop() = 0;
  // changed() whenever the state changes, for as long as context lives.
  virtual void onStateChanged(QObject *context, std::function<void()> changed) = 0;
};

// Makes a player view as a child of parent.
using PlayerViewFactory = QWidget *(*)(QWidget *parent);
// Makes the first voice that works (or null when none does), owned by the caller.
using VoiceFactory = QObject *(*)();

inline constexpr char kPlayerEntry[] = "tandril_create_player_view";
inline constexpr char kVoiceEntry[] = "tandril_create_voice";
inline constexpr char kMediaPluginName[] = "tandril_media";

}  // namespace media

// Changing an interface means a new interface name: a plugin built against
// the old one is then refused instead of called through the wrong table.
#define TANDRIL_PLAYER_CONTROLS_IID "org.tandril.media.PlayerControls/1"
Q_DECLARE_INTERFACE(media::PlayerControls, TANDRIL_PLAYER_CONTROLS_IID)
#define TANDRIL_VOICE_CONTROLS_IID "org.tandril.media.VoiceControls/1"
Q_DECLARE_INTERFACE(media::VoiceControls, TANDRIL_VOICE_CONTROLS_IID)
