#pragma once

#include "transcription/TranscriptionError.h"

#include <QString>

#include <expected>
#include <memory>

struct whisper_context;

namespace tessaro {

struct WhisperContextDeleter {
    void operator()(whisper_context* context) const;
};

/// A loaded whisper model with its decoding state; serves one decode at a time.
using WhisperContextPointer = std::unique_ptr<whisper_context, WhisperContextDeleter>;

/// Loads the whisper model at `path` on the CPU (blocking: a fraction of a second for small
/// models, seconds for large ones). A file that is not a whisper model fails with
/// `transcriptionFailed` instead of reaching whisper.cpp. whisper's own log goes to our log.
std::expected<WhisperContextPointer, TranscriptionError> loadWhisperContext(const QString& path);

/// How many of whisper's languages (the first ones of its table) the loaded model knows: 99 for
/// the multilingual models, 100 for large-v3, 1 (English) for the English-only ones.
int whisperModelLanguageCount(whisper_context* context);

/// The thread count for whisper's computations: whisper's own default (up to four).
int whisperThreadCount();

} // namespace tessaro
