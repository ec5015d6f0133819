#pragma once

#include <QString>

#include <cstdint>

namespace tessaro::testing {

/// Writes a whisper model file (the ggml model format whisper.cpp loads) with tiny dimensions and
/// random weights made from `seed`: about 7.6 MB, loads in a fraction of a second, runs the whole
/// load → decode → timestamped segments path, detects languages, and transcribes noise. It keeps
/// the full multilingual vocabulary size (whisper fixes its special token ids) and one decoder
/// layer (whisper takes two for a distilled model and drops timestamps). The same seed gives the
/// same file. False when the file cannot be written.
bool writeTinyWhisperModel(const QString& path, std::uint32_t seed = 1);

} // namespace tessaro::testing
