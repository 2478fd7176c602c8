#pragma once
// The desktop's player and speech engine, both from the media plugin, loaded
// the first time a sound plays or a voice is wanted.

#include <memory>

#include "tandril/media/speechqueue.h"

class PluginLibrary;
class QWidget;

namespace media {

// The media plugin of the process.
PluginLibrary &mediaPlugin();

// A player view (a QWidget with PlayerControls) as a child of parent, or
// null when there is no plugin: nothing then plays.
QWidget *createPlayerView(QWidget *parent);

// The first engine that works (speech-dispatcher, then flite, then any
// other), or null when none does or there is no plugin.
std::unique_ptr<SpeechEngine> makeDesktopSpeechEngine();

}  // namespace media
