#pragma once

#include <QString>

#include <cstdint>

namespace tessaro::testing {

/// Writes a llama-architecture GGUF model with tiny dimensions and random weights made from
/// `seed` (about 120 thousand parameters, half a megabyte; loads in milliseconds). Its vocabulary
/// is the 256 bytes plus the unknown, start and end tokens, so any text, JSON included, can be
/// read and written; it carries a ChatML chat format whose two markers are control tokens. What it writes is noise, but it runs the
/// whole load → prompt → sampling path. The same seed gives the same file. False when the file
/// cannot be written.
/// `contextLength` is the context the model declares it was trained for: a longer one lets whole
/// meeting prompts through.
bool writeTinyLlamaModel(const QString& path, std::uint32_t seed = 1, std::uint32_t contextLength = 2048);

} // namespace tessaro::testing
