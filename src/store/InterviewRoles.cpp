#include "store/InterviewRoles.h"

#include "store/Meeting.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <map>

namespace tessaro {

using namespace Qt::StringLiterals;

QString interviewRoleDisplayName(InterviewRole role)
{
    switch (role) {
    case InterviewRole::interviewer:
        return QCoreApplication::translate("InterviewRoles", "Interviewer");
    case InterviewRole::interviewee:
        return QCoreApplication::translate("InterviewRoles", "Interviewee");
    }
    return {};
}

namespace InterviewRoles {
namespace {

const QLatin1StringView speakerPrefix("speaker:");

std::optional<SpeakerKey> lineKey(const Input& line)
{
    if (line.speakerIndex >= 1)
        return SpeakerKey::speaker(line.speakerIndex);
    switch (line.speaker) {
    case Speaker::me:
        return SpeakerKey::me();
    case Speaker::remote:
        return SpeakerKey::remote();
    case Speaker::unknown:
        break;
    }
    return std::nullopt;
}

/// A decimal integer with an optional sign, digits only, that fits in 64 bits.
std::optional<qint64> decimalInteger(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    quint64 magnitude = 0;
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const quint64 digit = quint64(c.unicode() - u'0');
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (negative)
        return magnitude == quint64(std::numeric_limits<qint64>::max()) + 1 ? std::numeric_limits<qint64>::min()
                                                                             : -qint64(magnitude);
    return qint64(magnitude);
}

struct OpenExchange {
    Exchange exchange;
    QStringList questions;
    QStringList answers;
};

void closeExchange(std::optional<OpenExchange>& open, std::vector<Exchange>& result)
{
    if (!open)
        return;
    open->exchange.question = open->questions.join(u' ');
    open->exchange.answer = open->answers.join(u' ');
    if (!open->exchange.question.isEmpty() || !open->exchange.answer.isEmpty())
        result.push_back(open->exchange);
    open.reset();
}

} // namespace

QString SpeakerKey::storageValue() const
{
    switch (kind) {
    case Kind::me:
        return u"me"_s;
    case Kind::remote:
        return u"remote"_s;
    case Kind::speaker:
        return speakerPrefix + QString::number(index);
    case Kind::turns:
        return u"turns"_s;
    }
    return {};
}

std::vector<Input> inputs(const Meeting& meeting)
{
    std::vector<Input> lines;
    const auto segments = meeting.orderedSegments();
    lines.reserve(segments.size());
    for (const auto& segment : segments) {
        lines.push_back(Input{segment->id, segment->text, segment->startTime, segment->speaker, segment->speakerIndex,
                              segment->interviewRole()});
    }
    return lines;
}

std::vector<SpeakerKey> candidateKeys(const std::vector<Input>& lines)
{
    std::vector<SpeakerKey> keys;
    for (const Input& line : lines) {
        const auto key = lineKey(line);
        if (key && std::find(keys.begin(), keys.end(), *key) == keys.end())
            keys.push_back(*key);
    }
    return keys;
}

bool isQuestion(const QString& text)
{
    return text.contains(u'?') || text.contains(QChar(0xFF1F)) || text.contains(QChar(0x00BF))
        || text.contains(QChar(0x061F));
}

SpeakerKey detectInterviewer(const std::vector<Input>& lines)
{
    const auto keys = candidateKeys(lines);
    if (keys.size() < 2)
        return SpeakerKey::turns();
    std::vector<int> counts(keys.size(), 0);
    for (const Input& line : lines) {
        if (!isQuestion(line.text))
            continue;
        if (const auto key = lineKey(line))
            ++counts[std::size_t(std::find(keys.begin(), keys.end(), *key) - keys.begin())];
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (counts[i] > counts[best])
            best = i;
        else if (counts[i] == counts[best] && keys[best] != SpeakerKey::me() && keys[i] == SpeakerKey::me())
            best = i;
    }
    return keys[best];
}

std::vector<InterviewRole> roles(const std::vector<Input>& lines, const std::optional<SpeakerKey>& interviewer)
{
    const SpeakerKey key = interviewer ? *interviewer : detectInterviewer(lines);
    const auto keys = candidateKeys(lines);
    const bool byTurns = key.kind == SpeakerKey::Kind::turns || std::find(keys.begin(), keys.end(), key) == keys.end();
    const auto byQuestion = [](const Input& line) {
        return isQuestion(line.text) ? InterviewRole::interviewer : InterviewRole::interviewee;
    };
    const auto when = [](bool isInterviewer) {
        return isInterviewer ? InterviewRole::interviewer : InterviewRole::interviewee;
    };

    std::vector<InterviewRole> result;
    result.reserve(lines.size());
    for (const Input& line : lines) {
        if (line.manual)
            result.push_back(*line.manual);
        else if (byTurns)
            result.push_back(byQuestion(line));
        else if (line.speakerIndex >= 1)
            result.push_back(when(key == SpeakerKey::speaker(line.speakerIndex)));
        else if (line.speaker == Speaker::me)
            result.push_back(when(key == SpeakerKey::me()));
        else if (line.speaker == Speaker::remote)
            result.push_back(when(key == SpeakerKey::remote()));
        else
            result.push_back(byQuestion(line));
    }
    return result;
}

std::vector<Exchange> exchanges(const std::vector<Input>& lines, const std::vector<InterviewRole>& roles)
{
    Q_ASSERT(lines.size() == roles.size());
    std::vector<Exchange> result;
    std::optional<OpenExchange> open;
    const std::size_t count = std::min(lines.size(), roles.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Input& line = lines[i];
        const QString text = line.text.trimmed();
        if (text.isEmpty())
            continue;
        if (roles[i] == InterviewRole::interviewer) {
            if (open && !open->answers.isEmpty())
                closeExchange(open, result);
            if (!open)
                open = OpenExchange{Exchange{line.id, {}, line.start, {}, std::nullopt}, {}, {}};
            open->questions.append(text);
        } else {
            if (!open)
                open = OpenExchange{Exchange{line.id, {}, std::nullopt, {}, line.start}, {}, {}};
            if (open->answers.isEmpty())
                open->exchange.answerStart = line.start;
            open->answers.append(text);
        }
    }
    closeExchange(open, result);
    return result;
}

std::vector<Exchange> exchanges(const Meeting& meeting)
{
    const auto lines = inputs(meeting);
    return exchanges(lines, roles(lines, speakerKey(meeting.interviewerKey)));
}

QHash<QUuid, InterviewRole> rolesBySegment(const Meeting& meeting)
{
    const auto lines = inputs(meeting);
    const auto lineRoles = roles(lines, speakerKey(meeting.interviewerKey));
    QHash<QUuid, InterviewRole> result;
    result.reserve(qsizetype(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        result.insert(lines[i].id, lineRoles[i]);
    return result;
}

std::optional<SpeakerKey> speakerKey(const QString& stored)
{
    if (stored == u"me"_s)
        return SpeakerKey::me();
    if (stored == u"remote"_s)
        return SpeakerKey::remote();
    if (stored == u"turns"_s)
        return SpeakerKey::turns();
    if (!stored.startsWith(speakerPrefix))
        return std::nullopt;
    const auto index = decimalInteger(QStringView(stored).sliced(speakerPrefix.size()));
    if (!index || *index <= 0)
        return std::nullopt;
    return SpeakerKey::speaker(*index);
}

void setInterviewer(const std::optional<SpeakerKey>& key, Meeting& meeting, const QDateTime& now)
{
    meeting.set(&Meeting::interviewerKey, key ? key->storageValue() : QString());
    meeting.set(&Meeting::updatedAt, now);
}

void setRole(const std::optional<InterviewRole>& role, TranscriptSegment& segment, Meeting& meeting,
             const QDateTime& now)
{
    segment.set(&TranscriptSegment::interviewRoleRaw, role ? rawValue(*role) : QString());
    meeting.set(&Meeting::updatedAt, now);
}

QString assignmentLabel(const SpeakerKey& key, const Meeting& meeting)
{
    switch (key.kind) {
    case SpeakerKey::Kind::speaker:
        return meeting.speakerDisplayName(key.index);
    case SpeakerKey::Kind::me:
        return QCoreApplication::translate("InterviewRoles", "You");
    case SpeakerKey::Kind::remote:
        return QCoreApplication::translate("InterviewRoles", "Others");
    case SpeakerKey::Kind::turns:
        return QCoreApplication::translate("InterviewRoles", "By turns");
    }
    return {};
}

} // namespace InterviewRoles

} // namespace tessaro
