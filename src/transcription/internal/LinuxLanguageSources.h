#pragma once

#include "transcription/LanguageCapabilities.h"

namespace tessaro {

/// The capability questions answered by this computer: the speech engine (whisper) serves its
/// languages while a speech model is installed in the default model folder; the dictation engine
/// (PocketSphinx with Debian's model) serves en-US; the on-device language model answers through
/// the answers its module hands over (`setLanguageModelAnswers`). Translation has no engine on
/// Linux yet, so it answers "nothing available"; its engine plugs in here.
LanguageCapabilities::Sources linuxLanguageSources();

} // namespace tessaro
