#pragma once

#include <QString>

#include <expected>

namespace tessaro {

/// Checks that a file is a whisper model that whisper.cpp can load without tripping over it: the
/// ggml magic, dimensions within whisper's range, mel filters that fit them, a vocabulary holding
/// the tokens whisper looks up by name, and weights after it. whisper.cpp trusts those and may
/// abort the process or load an empty model otherwise. The reason in Spanish when it is not one.
std::expected<void, QString> checkWhisperModelFile(const QString& path);

} // namespace tessaro
