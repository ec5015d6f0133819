#include "memory/RelatedMeetings.h"

#include <algorithm>

namespace tessaro {

const MeetingMemoryResult MeetingMemoryResult::empty{};

namespace MeetingMemory {

namespace {

/// Meetings less related than this are not worth showing.
constexpr double kMinimumRelatedness = 0.35;
/// A topic counts as discussed before from this topic similarity on.
constexpr double kMinimumTopicMatch = 0.6;

QString idText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

QList<QUuid> relatedCandidates(const QUuid& meetingID, const std::vector<Profile>& profiles)
{
    std::vector<std::pair<const Profile*, QString>> candidates;
    for (const Profile& profile : profiles) {
        if (profile.isReady && profile.id != meetingID)
            candidates.emplace_back(&profile, idText(profile.id));
    }
    std::ranges::sort(candidates, [](const auto& a, const auto& b) {
        if (a.first->date != b.first->date)
            return a.first->date > b.first->date;
        return a.second < b.second;
    });
    QList<QUuid> ids;
    ids.reserve(qsizetype(candidates.size()));
    for (const auto& candidate : candidates)
        ids.append(candidate.first->id);
    return ids;
}

std::vector<RelatedMeeting> relatedMeetings(const Profile& profile, const std::vector<Profile>& candidates,
                                            qsizetype limit)
{
    std::vector<RelatedMeeting> related;
    for (const Profile& candidate : candidates) {
        if (candidate.id == profile.id || !candidate.isReady)
            continue;
        QStringList shared = sharedTopics(profile, candidate);
        const double score = relatedness(profile, candidate, shared.size());
        if (score >= kMinimumRelatedness)
            related.push_back({candidate.id, candidate.title, candidate.date, score, std::move(shared)});
    }
    std::ranges::stable_sort(related, [](const RelatedMeeting& a, const RelatedMeeting& b) {
        if (a.score != b.score)
            return a.score > b.score;
        return a.date > b.date;
    });
    related.resize(std::min(related.size(), std::size_t(std::max<qsizetype>(limit, 0))));
    return related;
}

QHash<QUuid, TopicMatch> topicMatches(const Profile& profile, const std::vector<Profile>& candidates)
{
    std::vector<const Profile*> earlier;
    for (const Profile& candidate : candidates) {
        if (candidate.id != profile.id && candidate.isReady && candidate.date < profile.date)
            earlier.push_back(&candidate);
    }
    QHash<QUuid, TopicMatch> matches;
    for (const TopicProfile& topic : profile.topics) {
        std::optional<TopicMatch> best;
        for (const Profile* meeting : earlier) {
            if (meeting->topics.empty())
                continue;
            const bool sameLanguage = shareLanguage(profile, *meeting);
            double score = 0;
            for (const TopicProfile& other : meeting->topics)
                score = std::max(score, topicSimilarity(topic, other, sameLanguage));
            if (score < kMinimumTopicMatch)
                continue;
            if (!best || score > best->score || (score == best->score && meeting->date > best->date))
                best = TopicMatch{meeting->id, meeting->title, meeting->date, score};
        }
        if (best)
            matches.insert(topic.id, *best);
    }
    return matches;
}

} // namespace MeetingMemory
} // namespace tessaro
