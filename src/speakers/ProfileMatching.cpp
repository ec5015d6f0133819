#include "speakers/ProfileMatching.h"

#include <algorithm>

namespace tessaro {

namespace {

struct Scored {
    qint64 speaker;
    float score;
    std::size_t profile; ///< index among the kept profiles
};

/// Highest first; equal scores by ascending speaker; one speaker's equal scores in profile order.
void sortByScore(std::vector<Scored>& pairs)
{
    std::stable_sort(pairs.begin(), pairs.end(), [](const Scored& a, const Scored& b) {
        if (a.score != b.score)
            return a.score > b.score;
        return a.speaker < b.speaker;
    });
}

} // namespace

ProfileMatch matchProfiles(const ProfileMatchInput& input)
{
    std::vector<const VoiceProfile*> kept;
    for (const VoiceProfile& profile : input.profiles) {
        if (profile.embeddingKind == input.kind)
            kept.push_back(&profile);
    }
    if (input.voiceprints.empty() || kept.empty())
        return {};

    ProfileMatch match;
    const auto own = std::find_if(kept.begin(), kept.end(), [](const VoiceProfile* p) { return p->isMe; });
    if (own != kept.end()) {
        std::vector<Scored> scores;
        for (const auto& [speaker, voiceprint] : input.voiceprints) {
            if (voiceprint.size() == (*own)->embedding.size())
                scores.push_back({speaker, SpeakerEmbedding::cosineSimilarity(voiceprint, (*own)->embedding), 0});
        }
        sortByScore(scores);
        if (!scores.empty() && scores[0].score >= input.meThreshold) {
            const Scored& best = scores[0];
            const float lead = scores.size() > 1 ? best.score - scores[1].score : best.score + 1.0f;
            const auto talk = input.talkTime.find(best.speaker);
            const bool talkedEnough = talk == input.talkTime.end() || talk->second >= input.minimumMeTalkTime;
            if (lead >= input.meMargin && talkedEnough && !input.namedSpeakers.contains(best.speaker))
                match.meSpeaker = best.speaker;
        }
    }

    std::vector<Scored> candidates;
    for (const auto& [speaker, voiceprint] : input.voiceprints) {
        if (speaker == match.meSpeaker || input.namedSpeakers.contains(speaker))
            continue;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (kept[i]->isMe || kept[i]->embedding.size() != voiceprint.size())
                continue;
            const float score = SpeakerEmbedding::cosineSimilarity(voiceprint, kept[i]->embedding);
            if (score >= input.suggestionThreshold)
                candidates.push_back({speaker, score, i});
        }
    }
    sortByScore(candidates);
    std::set<std::size_t> given;
    for (const Scored& candidate : candidates) {
        if (match.suggestions.contains(candidate.speaker) || given.contains(candidate.profile))
            continue;
        const VoiceProfile& profile = *kept[candidate.profile];
        match.suggestions.emplace(candidate.speaker, SpeakerSuggestion{profile.id, profile.name, double(candidate.score)});
        given.insert(candidate.profile);
    }
    return match;
}

} // namespace tessaro
