#pragma once

#include "store/MeetingEnums.h"
#include "store/Record.h"

#include <QUuid>

namespace tessaro {

class Meeting;

/// A role chosen by hand for a segment of an interview.
enum class InterviewRole { interviewer, interviewee };
template <>
struct EnumNames<InterviewRole> {
    static constexpr auto names = storedNames("interviewer", "interviewee");
};

/// One timed phrase of a meeting's transcript.
class TranscriptSegment final : public StoredRecord<TranscriptSegment> {
public:
    TranscriptSegment() = default;
    TranscriptSegment(QUuid id, QString text, double startTime, double endTime, Speaker speaker,
                      qint64 speakerIndex, bool edited);

    QUuid id = newRecordID();
    QString text;
    double startTime = 0; ///< seconds from the start of the recording
    double endTime = 0;
    Speaker speaker = Speaker::unknown;
    qint64 speakerIndex = 0; ///< diarized speaker from 1; below 1 means none
    bool edited = false;
    QString translatedText;   ///< "" means no translation
    QString interviewRoleRaw; ///< "" means the role is assigned automatically

    /// The manual interview role; none unless `interviewRoleRaw` names one exactly.
    std::optional<InterviewRole> interviewRole() const { return fromRawValue<InterviewRole>(interviewRoleRaw); }

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields()
    {
        return std::tie(id, text, startTime, endTime, speaker, speakerIndex, edited, translatedText, interviewRoleRaw);
    }
};

/// A transcript segment as a plain value, handed to work off the main thread.
struct TranscriptSegmentDTO {
    QString text;
    double start = 0;
    double end = 0;
    Speaker speaker = Speaker::unknown;
    qint64 speakerIndex = 0;
    std::optional<QString> speakerName;

    bool operator==(const TranscriptSegmentDTO&) const = default;
};

} // namespace tessaro
