#pragma once

#include "speakers/SpeakerEmbedding.h"
#include "speakers/VoiceProfile.h"
#include "store/SpeakerSuggestion.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tessaro {

/// What a meeting's voiceprints say about its speakers: which one is the user and which saved
/// person each other one most likely is.
struct ProfileMatch {
    std::optional<qint64> meSpeaker;
    std::map<qint64, SpeakerSuggestion> suggestions;

    bool operator==(const ProfileMatch&) const = default;
};

/// What `matchProfiles` compares.
struct ProfileMatchInput {
    std::map<qint64, std::vector<float>> voiceprints; ///< one per speaker number
    std::map<qint64, double> talkTime;                ///< seconds per speaker; a missing speaker passes
    SpeakerEmbeddingKind kind = SpeakerEmbeddingKind::acoustic(1); ///< kind of every voiceprint
    std::vector<VoiceProfile> profiles;               ///< candidates, in store order
    float meThreshold = 0;
    float suggestionThreshold = 0;
    float meMargin = 0;
    double minimumMeTalkTime = 0;
    std::set<qint64> namedSpeakers; ///< speakers the user named: neither the user nor suggested
};

/// Compares each speaker's voiceprint with the profiles of exactly the voiceprints' kind (cosine
/// similarity, vectors of equal length only). The user is the best speaker for the first own
/// profile when it reaches the me threshold, leads the runner-up by the margin, talked long
/// enough and is not named; every other unnamed speaker is offered the most similar non-own
/// profile at or above the suggestion threshold, strongest pairs first, each profile once. Pure.
ProfileMatch matchProfiles(const ProfileMatchInput& input);

} // namespace tessaro
