#pragma once

#include <QString>
#include <QUuid>

namespace tessaro {

/// A piece of an answer as the question screen shows it: plain text, a moment of the meeting the
/// question was about, or a moment of a given meeting cited in an answer across meetings.
struct QAAnswerPart {
    enum class Kind { text, time, meetingTime };

    Kind kind = Kind::text;
    QString text;      ///< the plain text, or the time exactly as the answer wrote it ("12:30")
    QUuid meetingId;   ///< the cited meeting (meetingTime only)
    double seconds = 0; ///< seconds from the start of the recording (time and meetingTime)

    static QAAnswerPart plain(const QString& text) { return {Kind::text, text, {}, 0}; }
    static QAAnswerPart time(const QString& label, double seconds) { return {Kind::time, label, {}, seconds}; }
    static QAAnswerPart meetingTime(const QString& label, const QUuid& meetingId, double seconds)
    {
        return {Kind::meetingTime, label, meetingId, seconds};
    }

    bool operator==(const QAAnswerPart&) const = default;
};

} // namespace tessaro
