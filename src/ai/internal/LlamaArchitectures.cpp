#include "ai/internal/LlamaArchitectures.h"

// llama.cpp's own table of architectures, so the check never drifts from what the library loads.
#include <llama-arch.h>

namespace tessaro {

bool isKnownLlamaArchitecture(const QString& name)
{
    return llm_arch_from_string(name.toStdString()) != LLM_ARCH_UNKNOWN;
}

} // namespace tessaro
