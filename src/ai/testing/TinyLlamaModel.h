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

/// The length of the vectors of the tiny sentence embedding model.
inline constexpr int tinyEmbeddingModelDimension = 32;

/// Writes a sentence embedding model of the catalogue's kind (llama.cpp's "bert" architecture,
/// XLM-RoBERTa's kind of unigram vocabulary, mean pooling) with tiny dimensions and random weights
/// made from `seed` (about 26 thousand parameters; loads in milliseconds). Its vectors are noise
/// but run the whole load → tokens → pooled vector path. Letters, digits and a few signs are in
/// its vocabulary, other characters read as unknown. The same seed gives the same file. False
/// when the file cannot be written.
bool writeTinyEmbeddingModel(const QString& path, std::uint32_t seed = 1);

} // namespace tessaro::testing
