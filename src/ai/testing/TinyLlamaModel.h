#pragma once

#include <QString>

#include <cstdint>

namespace tessaro::testing {

/// Writes a llama-architecture GGUF model with tiny dimensions and random weights made from
/// `seed` (about 120 thousand parameters, half a megabyte; loads in milliseconds). Its vocabulary
/// is the 256 bytes plus the unknown, start and end tokens, so any text, JSON included, can be
/// read and written; it carries a ChatML chat format whose two markers are control tokens. What it writes is noise, but it runs the
/// whole load → prompt → sampling path. The same seed gives the same file. False when the file
/// cannot be written. `contextLength` is the context it says it was trained for (positions are
/// rotary, so any length works; a longer one reads whole meeting prompts).
bool writeTinyLlamaModel(const QString& path, std::uint32_t seed = 1, std::uint32_t contextLength = 2048);

} // namespace tessaro::testing
