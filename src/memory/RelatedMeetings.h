#pragma once

#include "memory/MeetingProfile.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <vector>

namespace tessaro {

/// A meeting related to the one on screen.
struct RelatedMeeting {
    QUuid id;
    QString title;
    QDateTime date;
    double score = 0;         ///< relatedness, 0.35 … 1
    QStringList sharedTopics; ///< titles of the shown meeting's topics it shares, in their order

    friend bool operator==(const RelatedMeeting&, const RelatedMeeting&) = default;
};

/// The earlier meeting where a topic of the shown meeting was also discussed.
struct TopicMatch {
    QUuid meetingID;
    QString title; ///< the earlier meeting's title, not the topic's
    QDateTime date;
    double score = 0; ///< topic similarity of the best pair of topics, 0.6 … 1

    friend bool operator==(const TopicMatch&, const TopicMatch&) = default;
};

/// What the memory knows around one meeting: its related meetings, best first, and for each of
/// its minutes topics with a match, the earlier meeting that discussed it.
struct MeetingMemoryResult {
    std::vector<RelatedMeeting> related;
    QHash<QUuid, TopicMatch> topicMatches; ///< keyed by the shown meeting's topic ids

    /// No related meetings and no topic matches.
    static const MeetingMemoryResult empty;

    friend bool operator==(const MeetingMemoryResult&, const MeetingMemoryResult&) = default;
};

namespace MeetingMemory {

/// The ids of the ready profiles other than `meetingID`, latest first (equal dates by id text).
QList<QUuid> relatedCandidates(const QUuid& meetingID, const std::vector<Profile>& profiles);

/// The candidates related to `profile` (relatedness 0.35 or more), best first and then latest
/// first, at most `limit`. Candidates come in `relatedCandidates` order; the profile itself and
/// meetings not ready are skipped.
std::vector<RelatedMeeting> relatedMeetings(const Profile& profile, const std::vector<Profile>& candidates,
                                            qsizetype limit);

/// For each topic of `profile`, the earlier ready candidate whose topics match it best (topic
/// similarity 0.6 or more); ties go to the later meeting, then to the candidate order.
QHash<QUuid, TopicMatch> topicMatches(const Profile& profile, const std::vector<Profile>& candidates);

} // namespace MeetingMemory
} // namespace tessaro
