#pragma once

// Values and failure printers shared by the tests of profiles, related meetings and question
// candidates.

#include "memory/QuestionCandidates.h"
#include "memory/RelatedMeetings.h"
#include "transcription/PassageRanking.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cmath>
#include <ostream>

// Failed comparisons show texts and identifiers as text, not as code units or bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QUuid& id, std::ostream* out)
{
    *out << id.toString(QUuid::WithoutBraces).toStdString();
}

namespace tessaro {

inline void PrintTo(const RelatedMeeting& meeting, std::ostream* out)
{
    *out << "{" << meeting.id.toString(QUuid::WithoutBraces).toStdString() << ", \"" << meeting.title.toStdString()
         << "\", " << meeting.date.toString(Qt::ISODate).toStdString() << ", " << meeting.score << ", ["
         << meeting.sharedTopics.join(u"; ").toStdString() << "]}";
}

inline void PrintTo(const TopicMatch& match, std::ostream* out)
{
    *out << "{" << match.meetingID.toString(QUuid::WithoutBraces).toStdString() << ", \"" << match.title.toStdString()
         << "\", " << match.date.toString(Qt::ISODate).toStdString() << ", " << match.score << "}";
}

namespace MeetingMemory {

inline void PrintTo(const QuestionCandidate& candidate, std::ostream* out)
{
    *out << "{" << candidate.id.toString(QUuid::WithoutBraces).toStdString() << ", " << candidate.score << "}";
}

} // namespace MeetingMemory

} // namespace tessaro

namespace tessaro::testing {

/// A unit vector whose cosine with `axis` is `cosine`.
inline EmbeddingVector atCosine(double cosine)
{
    return {cosine, std::sqrt(1 - cosine * cosine)};
}

/// The vector the others are measured against.
inline const EmbeddingVector axis{1, 0};

/// 10:00 UTC on a day of March 2026.
inline QDateTime marchDay(int day)
{
    return QDateTime(QDate(2026, 3, day), QTime(10, 0), Qt::UTC);
}

/// `count` distinct terms "<prefix>0", "<prefix>1", …
inline QSet<QString> numberedTerms(const QString& prefix, int count)
{
    QSet<QString> result;
    for (int i = 0; i < count; ++i)
        result.insert(prefix + QString::number(i));
    return result;
}

} // namespace tessaro::testing
