#pragma once

#include "transcription/internal/WhisperRecognizer.h"

#include <QByteArray>

#include <whisper.h>

#include <stop_token>

namespace tessaro {

/// whisper.cpp's parameters for one decoding call: greedy, in `language` (a whisper code), with
/// `prompt` (UTF-8, may be empty; both must outlive the call), each call on its own, quiet
/// passages dropped, temperature fallback and threads as `decoding` says, and ending soon after
/// `stop` is requested. The recognizer decodes with them, and the transcription benchmark runs
/// whisper.cpp on its own with the very same ones.
whisper_full_params whisperDecodingParameters(const QByteArray& language, const QByteArray& prompt,
                                              const WhisperDecoding& decoding, std::stop_token* stop);

} // namespace tessaro
