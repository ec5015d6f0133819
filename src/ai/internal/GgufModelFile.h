#pragma once

#include <QString>

#include <expected>

namespace tessaro {

/// Checks that a file is a GGUF model llama.cpp can open without tripping over it: the GGUF magic
/// and a version llama.cpp reads, well-formed metadata naming an architecture this llama.cpp
/// knows, tensors of known types, and every tensor's data inside the file. llama.cpp trusts a
/// file's tables and may abort the process on a broken one. Gives the architecture's name, or the
/// reason in Spanish when the file does not qualify.
std::expected<QString, QString> checkGgufModelFile(const QString& path);

} // namespace tessaro
