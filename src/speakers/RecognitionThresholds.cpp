#include "speakers/RecognitionThresholds.h"

namespace tessaro {

using namespace Qt::StringLiterals;

std::optional<RecognitionThresholds> RecognitionThresholds::of(const SpeakerEmbeddingKind& kind)
{
    if (kind == SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s))
        return RecognitionThresholds{0.62f, 0.55f, 0.05f};
    if (kind == SpeakerEmbeddingKind::acoustic(1))
        return RecognitionThresholds{0.88f, 0.84f, 0.01f};
    return std::nullopt;
}

} // namespace tessaro
