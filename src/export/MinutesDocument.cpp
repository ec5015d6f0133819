#include "export/MinutesDocument.h"

#include "export/internal/LanguageNames.h"
#include "store/ClockText.h"
#include "store/Meeting.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// The name a transcript line gives the segment's speaker.
QString speakerName(const Meeting& meeting, const TranscriptSegment& segment)
{
    if (segment.speakerIndex < 1)
        return speakerLabel(segment.speaker);
    return meeting.transcriptSpeakerName(segment.speakerIndex);
}

/// "[MM:SS] Speaker: text" per segment with text, by start time; "" without any.
QString transcriptText(const Meeting& meeting, QString TranscriptSegment::*text)
{
    QStringList lines;
    for (const auto& segment : meeting.orderedSegments()) {
        const QString trimmed = ((*segment).*text).trimmed();
        if (trimmed.isEmpty())
            continue;
        lines << u"["_s % clockText(segment->startTime) % u"] "_s % speakerName(meeting, *segment) % u": "_s
                     % trimmed;
    }
    return lines.join(u'\n');
}

/// The language the meeting's transcript is translated into, when one is set.
std::optional<QString> translationLanguage(const Meeting& meeting)
{
    if (!meeting.transcriptTranslationLanguage || meeting.transcriptTranslationLanguage->isEmpty())
        return std::nullopt;
    return meeting.transcriptTranslationLanguage;
}

} // namespace

MinutesDocument MinutesDocument::fromMeeting(const Meeting& meeting, bool includeTranscript)
{
    const auto minutes = meeting.minutes.get();
    const auto summary = meeting.summary.get();

    MinutesDocument document;
    document.title = meeting.title;
    document.date = meeting.startedAt;
    if (const auto duration = meeting.duration())
        document.durationSec = std::llround(*duration);

    if (minutes && !minutes->participants.isEmpty())
        document.participants = minutes->participants;
    else if (const auto calendar = meeting.calendarRef.get())
        document.participants = calendar->attendees;

    if (summary) {
        document.summary = summary->tldr;
        document.summaryBullets = summary->bullets;
    }

    if (minutes) {
        for (const auto& topic : minutes->orderedTopics())
            document.sections.push_back({topic->title, topic->points});
        document.notes = minutes->notes;
    }

    // A statement of spaces is still a decision; only empty ones are left out.
    for (const auto& decision : meeting.decisions()) {
        if (!decision->statement.isEmpty())
            document.decisions << decision->statement;
    }
    if (document.decisions.isEmpty() && minutes)
        document.decisions = minutes->decisionsText;

    for (const auto& item : meeting.actionItems())
        document.actions.push_back({item->text, item->assignee, item->dueDate, item->done});

    if (includeTranscript) {
        document.transcript = transcriptText(meeting, &TranscriptSegment::text);
        if (const auto language = translationLanguage(meeting)) {
            const QString translated = transcriptText(meeting, &TranscriptSegment::translatedText);
            if (!translated.isEmpty()) {
                document.translatedTranscript = translated;
                //: Heading of the translated transcript in exported minutes; %1 is a language, e.g. "Spanish"
                document.translatedTranscriptTitle = QCoreApplication::translate("MinutesExport",
                                                                                 "Transcript translated to %1")
                                                         .arg(languageDisplayName(*language, QLocale()));
            }
        }
    }
    return document;
}

QString exportSafeFileName(QString name)
{
    for (const QChar reserved : u"/\\?%*|\"<>:"_s)
        name.replace(reserved, u'-');
    return name;
}

QString MinutesDocument::fileBaseName() const
{
    return exportSafeFileName(title % u" \u2014 "_s % date.toUTC().date().toString(u"yyyy-MM-dd"_s));
}

MinutesExportLabels MinutesExportLabels::current()
{
    const auto tr = [](const char* text) -> QString { return QCoreApplication::translate("MinutesExport", text); };
    return {tr(QT_TRANSLATE_NOOP("MinutesExport", "Date")),
            tr(QT_TRANSLATE_NOOP("MinutesExport", "Duration")),
            tr(QT_TRANSLATE_NOOP("MinutesExport", "Participants")),
            tr(QT_TRANSLATE_NOOP("MinutesExport", "Summary")),
            tr(QT_TRANSLATE_NOOP("MinutesExport", "Minutes")),
            tr(QT_TRANSLATE_NOOP("MinutesExport", "Decisions")),
            tr(QT_TRANSLATE_NOOP("MinutesExport", "Action items")),
            tr(QT_TRANSLATE_NOOP("MinutesExport", "Notes")),
            tr(QT_TRANSLATE_NOOP("MinutesExport", "Transcript")),
            //: Before the due date of a task, e.g. "(due Jan 5, 2026)"
            tr(QT_TRANSLATE_NOOP("MinutesExport", "due"))};
}

} // namespace tessaro
