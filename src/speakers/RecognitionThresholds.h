#pragma once

#include "speakers/SpeakerEmbedding.h"

#include <optional>

namespace tessaro {

/// The calibrated similarities of one embedding kind against which voices are compared.
struct RecognitionThresholds {
    float me = 0;         ///< least similarity for the user's own voice
    float suggestion = 0; ///< least similarity for proposing, or folding into, another person
    float meMargin = 0;   ///< least lead of the best me candidate over the runner-up

    /// The calibrated values of "SpeakerEmbedding-v1" model voices and of acoustic version 1
    /// voices; none for every other kind, whose voices are never matched.
    static std::optional<RecognitionThresholds> of(const SpeakerEmbeddingKind& kind);
};

/// Least talk time, in seconds, of the speaker taken as the user when its talk time is known.
inline constexpr double minimumMeTalkTime = 10.0;

} // namespace tessaro
