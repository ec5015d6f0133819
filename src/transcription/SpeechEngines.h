#pragma once

#include "transcription/SpeechAssets.h"
#include "transcription/SpokenLanguageDetector.h"
#include "transcription/TranscriptionService.h"

#include <memory>

namespace tessaro {

/// The transcription service over this computer's speech engines: whisper with the installed
/// speech model, and PocketSphinx's US English while no model is installed.
std::unique_ptr<TranscriptionService> makeSpeechTranscriptionService(SpeechAssets assets);

/// The spoken-language detector over the same engines.
std::unique_ptr<SpokenLanguageDetecting> makeSpokenLanguageDetector(SpeechAssets assets);

} // namespace tessaro
