#include "tandril/media/desktopmedia.h"

#include <QWidget>

#include "common/pluginlibrary.h"
#include "tandril/media/engine/mediaentry.h"

namespace media {

namespace {

// The plugin's voice as the speech queue's engine.
class PluginSpeechEngine : public SpeechEngine {
 public:
  PluginSpeechEngine(std::unique_ptr<QObject> voice, VoiceControls *controls)
      : voice_(std::move(voice)), controls_(controls) {
    controls_->onStateChanged(this, [this] { Q_EMIT stateChanged(); });
  }
  State state() const override {
    switch (controls_->state()) {
      case VoiceControls::State::Ready:
        return State::Ready;
      case VoiceControls::State::Speaking:
        return State::Speaking;
      default:
        return State::Failed;
    }
  }
  void say(const QString &text) override { controls_->say(text); }
  void stop() override { controls_->stop(); }

 private:
  std::unique_ptr<QObject> voice_;
  VoiceControls *controls_;
};

// Told once per process: the first sound or voice that cannot be had.
void warnNoPlugin(PluginLibrary &plugin) {
  static bool told = false;
  if (told) return;
  told = true;
  qWarning("tandril: no media plugin, sounds, videos and voices stay silent (%s)", qPrintable(plugin.errorString()));
}

}  // namespace

PluginLibrary &mediaPlugin() {
  static PluginLibrary plugin(PluginLibrary::fileNameOf(QLatin1String(kMediaPluginName)), PluginLibrary::searchPath());
  return plugin;
}

QWidget *createPlayerView(QWidget *parent) {
  PluginLibrary &plugin = mediaPlugin();
  QWidget *view = plugin.make<PlayerControls, PlayerViewFactory>(kPlayerEntry, parent);
  if (!view) warnNoPlugin(plugin);
  return view;
}

std::unique_ptr<SpeechEngine> makeDesktopSpeechEngine() {
  PluginLibrary &plugin = mediaPlugin();
  std::unique_ptr<QObject> voice(plugin.make<VoiceControls, VoiceFactory>(kVoiceEntry));
  // A plugin that is there but finds no working engine makes no voice: that is no fault.
  if (!voice) {
    if (plugin.path().isEmpty()) warnNoPlugin(plugin);
    return nullptr;
  }
  auto *controls = qobject_cast<VoiceControls *>(voice.get());
  return std::make_unique<PluginSpeechEngine>(std::move(voice), controls);
}

}  // namespace media
