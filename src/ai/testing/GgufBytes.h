#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tessaro::testing {

/// A small GGUF file written byte by byte, with one f32 tensor, so that a test can break any
/// part of it. Defaults describe a well-formed file of a llama.cpp architecture.
struct GgufBytes {
    QByteArray magic = "GGUF";
    std::uint32_t version = 3;
    QByteArray architecture = "llama"; ///< empty: no "general.architecture" entry
    std::uint64_t tensorElements = 8;
    std::uint32_t tensorType = 0; ///< GGML_TYPE_F32
    std::int64_t dataAdjustment = 0; ///< bytes added to (or, negative, taken from) the tensor data
    std::uint64_t declaredValueCount = 0; ///< when not 0, the header claims this many metadata entries

    QByteArray bytes() const;
};

/// Writes `content` to `path`, creating its folder; false on failure.
bool writeFile(const QString& path, const QByteArray& content);

} // namespace tessaro::testing
