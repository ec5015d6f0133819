#include "export/MeetingMarkdown.h"

#include "export/MeetingExportText.h"
#include "export/internal/LanguageNames.h"
#include "export/internal/TextLines.h"
#include "store/ClockText.h"
#include "store/Meeting.h"
#include "store/MeetingTranslation.h"
#include "transcription/TranscriptSegmentChanges.h"

#include <QCoreApplication>

namespace tessaro::MeetingExport {

using namespace Qt::StringLiterals;

namespace {

using Snapshot = MeetingExportSnapshot;

const QString kMarkdownDash = u" \u2014 "_s;

/// The lines of one export and the language its headings are written in.
class MarkdownLines {
public:
    MarkdownLines(const Snapshot& meeting, const MeetingTranslation* translation)
        : m_meeting(meeting)
        , m_translation(translation)
    {
        if (translation) {
            m_language = minimalLanguageIdentifier(translation->targetLanguage).value_or(translation->targetLanguage);
            m_locale = QLocale(*m_language);
        }
    }

    QString build(bool includeTranscript);

private:
    QString label(const char* key) const
    {
        return m_language ? localizedLabel(QString::fromLatin1(key), m_language) : interfaceLabel(key);
    }
    void heading(const QString& text) { m_lines << u"## "_s % text; }
    void blank() { m_lines << QString(); }
    void items(const QStringList& list)
    {
        for (const QString& item : list)
            m_lines << u"- "_s % item;
    }
    void listSection(const char* key, const QStringList& list)
    {
        if (list.isEmpty())
            return;
        heading(label(key));
        items(list);
        blank();
    }
    QString markerGroupText(const Snapshot::MarkerGroup& group) const;
    void transcript();

    const Snapshot& m_meeting;
    const MeetingTranslation* m_translation;
    std::optional<QString> m_language;
    QLocale m_locale;
    QStringList m_lines;
};

QString MarkdownLines::markerGroupText(const Snapshot::MarkerGroup& group) const
{
    const Snapshot::Marker& lead = group.front();
    QStringList times;
    for (const auto& marker : group)
        times << u"["_s % clockText(marker.offsetSeconds) % u"]"_s;
    QString text = u"\u2605 "_s % times.join(u' ') % u" "_s
                   % (m_translation ? markerTitle(lead, m_translation, m_language) : lead.displayTitle);
    if (lead.hasExplanation) {
        text += kMarkdownDash % markerSaid(lead, m_translation).value_or(QString());
        if (const auto why = markerWhy(lead, m_translation); hasText(why))
            text += u" "_s % *why;
    }
    return text;
}

void MarkdownLines::transcript()
{
    heading(label(QT_TRANSLATE_NOOP("MeetingExport", "Transcript")));
    if (!m_translation && m_meeting.transcriptTranslationLanguage
        && std::ranges::any_of(m_meeting.segments, [](const auto& s) { return !s.translatedText.isEmpty(); })) {
        const QString name = languageDisplayName(*m_meeting.transcriptTranslationLanguage, QLocale());
        //: Under the transcript heading of a Markdown export; %1 is a language, e.g. "Spanish"
        m_lines << u"_"_s % QCoreApplication::translate("MeetingExport", "Translation to %1 below each line").arg(name)
                       % u"_"_s;
        blank();
    }
    std::optional<QString> previous;
    bool first = true;
    for (const auto& segment : m_meeting.segments) {
        QString speaker = segment.displaySpeaker;
        if (m_translation) {
            speaker = speakerLabel(segment, m_meeting.speakerNames, m_meeting.meSpeakerIndex, m_language)
                          .value_or(localizedLabel(QString::fromLatin1(QT_TRANSLATE_NOOP("MeetingExport", "Speaker")),
                                                   m_language));
        }
        if (first || previous != speaker) {
            if (!first)
                blank();
            m_lines << u"**"_s % speaker % u"** ["_s % clockText(segment.startTime) % u"]"_s;
        }
        first = false;
        previous = speaker;
        m_lines << segmentText(segment, m_translation);
        if (!m_translation && m_meeting.transcriptTranslationLanguage && !segment.translatedText.isEmpty())
            m_lines << u"> "_s % segment.translatedText;
    }
    blank();
}

QString MarkdownLines::build(bool includeTranscript)
{
    m_lines << u"# "_s % (m_translation ? m_translation->meetingTitle : m_meeting.title);
    m_lines << dateAndTimeText(m_meeting.startedAt, m_locale, m_language);
    blank();

    if (m_meeting.summary) {
        const bool translated = m_translation && m_translation->summary;
        heading(label(QT_TRANSLATE_NOOP("MeetingExport", "Summary")));
        m_lines << (translated ? m_translation->summary->tldr : m_meeting.summary->tldr);
        items(translated ? m_translation->summary->bullets : m_meeting.summary->bullets);
        blank();
    }

    for (const InsightSection& section : insightSections(m_meeting, m_translation)) {
        heading(m_language ? localizedLabel(section.titleKey, m_language)
                           : interfaceLabel(section.titleKey.toLatin1().constData()));
        items(section.items);
        blank();
    }

    if (!m_meeting.decisions.empty()) {
        heading(label(QT_TRANSLATE_NOOP("MeetingExport", "Decisions")));
        for (const auto& decision : m_meeting.decisions) {
            const auto* translated = m_translation ? m_translation->decision(decision.id) : nullptr;
            QString line = u"- "_s % (translated ? translated->statement : decision.statement);
            if (hasText(decision.owner))
                line += u" ("_s % *decision.owner % u")"_s;
            m_lines << line;
        }
        blank();
    }

    if (!m_meeting.actionItems.empty()) {
        heading(label(QT_TRANSLATE_NOOP("MeetingExport", "Action items")));
        for (const auto& item : m_meeting.actionItems) {
            const auto translated = m_translation ? m_translation->actionItemText(item.id) : std::nullopt;
            QString line = u"- [ ] "_s % translated.value_or(item.text);
            if (hasText(item.assignee))
                line += kMarkdownDash % *item.assignee;
            if (item.dueDate)
                line += kMarkdownDash % abbreviatedDateText(item.dueDate->toLocalTime().date(), m_locale);
            m_lines << line;
        }
        blank();
    }

    const QStringList noItems;
    const auto& insights = m_meeting.insights;
    listSection(QT_TRANSLATE_NOOP("MeetingExport", "Open questions"),
                m_translation ? m_translation->questions : insights ? insights->questions : noItems);
    listSection(QT_TRANSLATE_NOOP("MeetingExport", "Risks and open issues"),
                m_translation ? m_translation->risks : insights ? insights->risks : noItems);

    if (!m_meeting.followUps.empty()) {
        heading(label(QT_TRANSLATE_NOOP("MeetingExport", "Follow-ups")));
        for (const auto& followUp : m_meeting.followUps) {
            const auto translated = m_translation ? m_translation->followUpText(followUp.id) : std::nullopt;
            m_lines << u"- "_s % followUpText(followUp, translated, m_locale);
        }
        blank();
    }

    if (!m_meeting.chapters.empty()) {
        heading(label(QT_TRANSLATE_NOOP("MeetingExport", "Timeline")));
        for (const auto& chapter : m_meeting.chapters) {
            const auto& entry = chapter.entry;
            QString entryLabel = entry.label;
            std::optional<QString> detail = entry.detail;
            if (m_translation) {
                if (const auto found = m_translation->timeline.find(entry.id); found != m_translation->timeline.end())
                    entryLabel = found->second;
                if (const auto found = m_translation->timelineDetails.find(entry.id);
                    found != m_translation->timelineDetails.end())
                    detail = found->second;
            }
            QString line = u"- ["_s % clockText(entry.offsetSeconds) % u"] "_s % entryLabel;
            if (hasText(detail))
                line += kMarkdownDash % *detail;
            m_lines << line;
            for (const auto& group : chapter.groups) {
                if (!group.empty())
                    m_lines << u"  - "_s % markerGroupText(group);
            }
        }
        blank();
    }

    if (m_meeting.minutes) {
        const auto& minutes = *m_meeting.minutes;
        if (!minutes.participants.isEmpty()) {
            heading(label(QT_TRANSLATE_NOOP("MeetingExport", "Participants")));
            m_lines << minutes.participants.join(u", "_s);
            blank();
        }
        for (const auto& topic : minutes.topics) {
            const auto* translated = m_translation ? m_translation->topic(topic.id) : nullptr;
            heading(translated ? translated->title : topic.title);
            items(translated ? translated->points : topic.points);
            blank();
        }
        const std::optional<QString> notes = m_translation && m_translation->minutes && m_translation->minutes->notes
                                                 ? m_translation->minutes->notes
                                                 : minutes.notes;
        if (hasText(notes)) {
            heading(label(QT_TRANSLATE_NOOP("MeetingExport", "Notes")));
            m_lines << *notes;
            blank();
        }
    }

    if (includeTranscript && !m_meeting.segments.empty())
        transcript();

    while (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    return m_lines.join(u'\n');
}

} // namespace

QString markdown(const MeetingExportSnapshot& meeting, bool includeTranscript, const MeetingTranslation* translation)
{
    return MarkdownLines(meeting, translation).build(includeTranscript);
}

QString markdown(const Meeting& meeting, bool includeTranscript, const MeetingTranslation* translation)
{
    return markdown(MeetingExportSnapshot::fromMeeting(meeting), includeTranscript, translation);
}

} // namespace tessaro::MeetingExport
