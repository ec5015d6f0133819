#pragma once

#include "transcription/LanguageCapabilities.h"

namespace tessaro {

/// The capability questions answered by this computer: the speech engine (whisper) serves its
/// languages while a speech model is installed in the default model folder; the dictation engine
/// (PocketSphinx with Debian's model) serves en-US. Translation and the on-device language model
/// have no engine on Linux yet, so they answer "nothing available"; their engines plug in here.
LanguageCapabilities::Sources linuxLanguageSources();

} // namespace tessaro
