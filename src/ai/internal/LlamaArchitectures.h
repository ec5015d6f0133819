#pragma once

#include <QString>

namespace tessaro {

/// True when the llama.cpp built into the application knows the model architecture named in a
/// GGUF file's "general.architecture" ("llama", "qwen2", …).
bool isKnownLlamaArchitecture(const QString& name);

} // namespace tessaro
