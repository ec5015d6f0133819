#pragma once

#include "store/MeetingEnums.h"
#include "store/TranscriptSegment.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace tessaro {

class Meeting;

/// The name of a role on a transcript line: "Interviewer" or "Interviewee", in the interface language.
QString interviewRoleDisplayName(InterviewRole role);

/// Who said each line of an interview, and the questions paired with their answers. Everything
/// is computed afresh from the meeting's transcript, its interviewer key and the roles set by
/// hand on single lines; nothing is cached. Main thread, like the records.
namespace InterviewRoles {

/// Who the interviewer is.
struct SpeakerKey {
    enum class Kind {
        me,      ///< the user's own microphone track
        remote,  ///< the other side of a call
        speaker, ///< one diarized speaker, `index` 1 or more
        turns,   ///< nobody: each line is judged on its own by the question test
    };

    Kind kind = Kind::turns;
    qint64 index = 0; ///< only for `speaker`

    static SpeakerKey me() { return {Kind::me, 0}; }
    static SpeakerKey remote() { return {Kind::remote, 0}; }
    static SpeakerKey speaker(qint64 index) { return {Kind::speaker, index}; }
    static SpeakerKey turns() { return {Kind::turns, 0}; }

    /// The stored text: "me", "remote", "speaker:<n>" or "turns".
    QString storageValue() const;

    friend bool operator==(const SpeakerKey&, const SpeakerKey&) = default;
};

/// One transcript line as the role assignment reads it.
struct Input {
    QUuid id;
    QString text;       ///< as stored, not the translation
    double start = 0;   ///< seconds from the start of the recording
    Speaker speaker = Speaker::unknown;
    qint64 speakerIndex = 0; ///< 1 or more names a diarized speaker
    std::optional<InterviewRole> manual;

    friend bool operator==(const Input&, const Input&) = default;
};

/// One question and the answer that follows it.
struct Exchange {
    QUuid id;                           ///< the line that opened the exchange
    QString question;                   ///< empty when the exchange opened with an answer
    std::optional<double> questionStart;
    QString answer;                     ///< empty when nobody answered
    std::optional<double> answerStart;

    friend bool operator==(const Exchange&, const Exchange&) = default;
};

/// One input per transcript segment (blank ones included), by start time; equal times keep the store's order.
std::vector<Input> inputs(const Meeting& meeting);
/// The distinct keys of the lines, in order of first appearance: who may be picked as interviewer.
std::vector<SpeakerKey> candidateKeys(const std::vector<Input>& lines);
/// True when the text holds a question mark: "?", "？", "¿" or "؟".
bool isQuestion(const QString& text);
/// Whoever asks the most questions; ties go to the microphone, then to whoever spoke first.
/// Fewer than two keys give `turns`.
SpeakerKey detectInterviewer(const std::vector<Input>& lines);
/// One role per line, in order; no key means automatic detection.
std::vector<InterviewRole> roles(const std::vector<Input>& lines, const std::optional<SpeakerKey>& interviewer);
/// The exchanges of the lines with their roles (the two lists are parallel).
std::vector<Exchange> exchanges(const std::vector<Input>& lines, const std::vector<InterviewRole>& roles);
/// The exchanges of the meeting under its stored interviewer key.
std::vector<Exchange> exchanges(const Meeting& meeting);
/// Every segment's role under the meeting's stored interviewer key.
QHash<QUuid, InterviewRole> rolesBySegment(const Meeting& meeting);
/// The key a stored text names; none (automatic detection) for "" and anything unreadable.
std::optional<SpeakerKey> speakerKey(const QString& stored);
/// Stores the key ("" for automatic) and stamps `updatedAt`; does not save the store.
void setInterviewer(const std::optional<SpeakerKey>& key, Meeting& meeting, const QDateTime& now);
/// Stores the role set by hand on a line ("" for none) and stamps the meeting's `updatedAt`.
void setRole(const std::optional<InterviewRole>& role, TranscriptSegment& segment, Meeting& meeting,
             const QDateTime& now);
/// How a choice of interviewer is named: the speaker's display name, "You", "Others" or "By turns".
QString assignmentLabel(const SpeakerKey& key, const Meeting& meeting);

} // namespace InterviewRoles

} // namespace tessaro
