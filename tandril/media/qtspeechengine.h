#pragma once
// The desktop's speech engine through Qt TextToSpeech.

#include <memory>

#include "tandril/media/speechqueue.h"

namespace media {

// The first engine that works (speech-dispatcher, then flite, then any
// other), or null when none does.
std::unique_ptr<SpeechEngine> makeDesktopSpeechEngine();

}  // namespace media
