#include "export/MeetingPDF.h"

#include "designsystem/pdf/PDFPageRenderer.h"
#include "export/MeetingExportText.h"
#include "export/MinutesDocument.h"
#include "export/MinutesExport.h"
#include "export/internal/ExportLogging.h"
#include "export/internal/LanguageNames.h"
#include "export/internal/TextLines.h"
#include "store/CalendarEventRef.h"
#include "store/ClockText.h"
#include "store/MeetingTranslation.h"
#include "transcription/TranscriptSegmentChanges.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QRegularExpression>

#include <cmath>

namespace tessaro::MeetingExport {

using namespace Qt::StringLiterals;

namespace {

using Snapshot = MeetingExportSnapshot;

const QString kPdfDot = u" \u00B7 "_s;
const QString kPdfDash = u" \u2014 "_s;

/// One document being drawn: the renderer, the meeting, the translation and the label language.
class MeetingDocumentPainter {
public:
    MeetingDocumentPainter(PDFPageRenderer& renderer, const Snapshot& meeting, const MeetingTranslation* translation,
                           std::optional<QString> language)
        : m_renderer(renderer)
        , m_meeting(meeting)
        , m_translation(translation)
        , m_language(std::move(language))
        , m_locale(labelLocale(m_language))
    {
    }

    void drawFrontMatter();
    void drawBody();
    void drawTranscriptAppendix();

private:
    QString label(const char* key) const { return localizedLabel(QString::fromLatin1(key), m_language); }
    void sectionTitle(const QString& symbol, const char* key)
    {
        m_renderer.drawSectionTitle(symbol, label(key), 24);
    }
    void bulletItems(const QStringList& items)
    {
        for (const QString& item : items)
            m_renderer.drawText({{bulletText(item, PDFTextStyle::body), 4}});
    }
    void listSection(const QString& symbol, const char* key, const QStringList& items)
    {
        if (items.isEmpty())
            return;
        sectionTitle(symbol, key);
        bulletItems(items);
    }

    void drawSummary();
    void drawDecisions();
    void drawActionItems();
    void drawFollowUps();
    void drawChapter(const Snapshot::Chapter& chapter);
    void drawMarkedMoments(const std::vector<Snapshot::MarkerGroup>& groups, double indent);
    void drawMinutes();

    PDFPageRenderer& m_renderer;
    const Snapshot& m_meeting;
    const MeetingTranslation* m_translation;
    std::optional<QString> m_language;
    QLocale m_locale;
};

PDFListMarker metaMarker(const QString& symbol)
{
    return PDFListMarker::symbol(symbol, ColorToken::textSecondary, 10);
}

const char* priorityKey(Priority priority)
{
    switch (priority) {
    case Priority::low: return QT_TRANSLATE_NOOP("MeetingExport", "Low");
    case Priority::medium: return QT_TRANSLATE_NOOP("MeetingExport", "Medium");
    case Priority::high: return QT_TRANSLATE_NOOP("MeetingExport", "High");
    }
    return "Medium";
}

const char* modeKey(MeetingMode mode)
{
    return mode == MeetingMode::videoCall ? QT_TRANSLATE_NOOP("MeetingExport", "Video call")
                                          : QT_TRANSLATE_NOOP("MeetingExport", "In person");
}

const char* platformKey(MeetingPlatform platform)
{
    switch (platform) {
    case MeetingPlatform::googleMeet: return QT_TRANSLATE_NOOP("MeetingExport", "Google Meet");
    case MeetingPlatform::zoom: return QT_TRANSLATE_NOOP("MeetingExport", "Zoom");
    case MeetingPlatform::teams: return QT_TRANSLATE_NOOP("MeetingExport", "Microsoft Teams");
    case MeetingPlatform::other: return QT_TRANSLATE_NOOP("MeetingExport", "Video call");
    }
    return "Video call";
}

struct Badge {
    QString symbol;
    const char* key;
};

std::optional<Badge> processingBadge(const Snapshot& meeting)
{
    const Badge onDevice{u"cpu"_s, QT_TRANSLATE_NOOP("MeetingExport", "Processed on device")};
    const auto model = meeting.aiModelRaw ? fromRawValue<AIProcessingModel>(*meeting.aiModelRaw) : std::nullopt;
    if (!model)
        return meeting.hasSummary ? std::optional(onDevice) : std::nullopt;
    switch (*model) {
    case AIProcessingModel::onDevice: return onDevice;
    case AIProcessingModel::privateCloudCompute:
        return Badge{u"lock.icloud"_s, QT_TRANSLATE_NOOP("MeetingExport", "Processed in Cloud AI")};
    case AIProcessingModel::mixed:
        return Badge{u"arrow.triangle.merge"_s,
                     QT_TRANSLATE_NOOP("MeetingExport", "Processed in Cloud AI and on device")};
    }
    return std::nullopt;
}

const char* markerSymbol(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::important: return "star.fill";
    case MarkerKind::task: return "checklist";
    case MarkerKind::decision: return "checkmark.seal";
    case MarkerKind::question: return "questionmark.circle";
    case MarkerKind::followUp: return "arrow.uturn.forward";
    case MarkerKind::note: return "note.text";
    }
    return "note.text";
}

/// The symbol of an insight section by its title key; "lightbulb" for any other.
QString insightSymbol(const QString& titleKey)
{
    static const std::map<QString, QString> symbols{
        {u"Key ideas"_s, u"lightbulb"_s},
        {u"To apply"_s, u"hammer"_s},
        {u"Resources mentioned"_s, u"books.vertical"_s},
    };
    const auto found = symbols.find(titleKey);
    return found == symbols.end() ? u"lightbulb"_s : found->second;
}

void MeetingDocumentPainter::drawFrontMatter()
{
    m_renderer.drawBrandHeader();
    m_renderer.moveDown(24);
    const QString title = m_translation ? m_translation->meetingTitle : m_meeting.title;
    m_renderer.drawText({{PDFText::styled(title, PDFTextStyle::title), 12}});

    const QString date = dateAndTimeText(m_meeting.startedAt, m_locale, m_language);
    m_renderer.drawCard(metaMarker(u"calendar"_s), {{PDFText::styled(date, PDFTextStyle::meta), 0}}, 0, 4);

    QStringList meta;
    if (m_meeting.durationSeconds)
        meta << clockText(*m_meeting.durationSeconds);
    meta << label(modeKey(m_meeting.mode));
    if (m_meeting.calendarEvent) {
        const auto& event = *m_meeting.calendarEvent;
        if (event.platform) {
            if (const auto platform = fromRawValue<MeetingPlatform>(*event.platform))
                meta << label(platformKey(*platform));
        }
        if (event.calendarTitle)
            meta << *event.calendarTitle;
    }
    const QString modeSymbol = m_meeting.mode == MeetingMode::videoCall ? u"video"_s : u"person.2"_s;
    m_renderer.drawCard(metaMarker(modeSymbol), {{PDFText::styled(meta.join(kPdfDot), PDFTextStyle::meta), 0}}, 0, 4);

    const QStringList names = participants(m_meeting);
    if (!names.isEmpty()) {
        m_renderer.drawCard(metaMarker(u"person.crop.circle"_s),
                            {{PDFText::styled(names.join(kPdfDot), PDFTextStyle::meta), 0}}, 0, 4);
    }

    if (const auto badge = processingBadge(m_meeting)) {
        m_renderer.moveDown(8);
        m_renderer.drawBadge(badge->symbol, label(badge->key));
    }
    m_renderer.moveDown(16);
    m_renderer.drawDivider();
}

void MeetingDocumentPainter::drawSummary()
{
    if (!m_meeting.summary)
        return;
    const bool translated = m_translation && m_translation->summary;
    const QString tldr = translated ? m_translation->summary->tldr : m_meeting.summary->tldr;
    const QStringList bullets = translated ? m_translation->summary->bullets : m_meeting.summary->bullets;
    QList<PDFBlock> blocks;
    if (!tldr.isEmpty())
        blocks.append({PDFText::styled(tldr, PDFTextStyle::lead), 8});
    for (const QString& bullet : bullets)
        blocks.append({bulletText(bullet, PDFTextStyle::body), 4});
    if (!blocks.isEmpty())
        m_renderer.drawPanel(u"text.alignleft"_s, label(QT_TRANSLATE_NOOP("MeetingExport", "Summary")), blocks);
}

void MeetingDocumentPainter::drawDecisions()
{
    if (m_meeting.decisions.empty())
        return;
    sectionTitle(u"checkmark.seal"_s, QT_TRANSLATE_NOOP("MeetingExport", "Decisions"));
    for (const auto& decision : m_meeting.decisions) {
        const MeetingTranslation::Decision* translated = m_translation ? m_translation->decision(decision.id) : nullptr;
        const QString statement = translated ? translated->statement : decision.statement;
        const std::optional<QString> rationale =
            translated && translated->rationale ? translated->rationale : decision.rationale;
        QStringList detail;
        if (hasText(decision.owner))
            detail << *decision.owner;
        if (hasText(rationale))
            detail << *rationale;
        m_renderer.drawCard(PDFListMarker::bullet(),
                            {{PDFText::styled(statement, PDFTextStyle::emphasis), 2},
                             {PDFText::styled(detail.join(kPdfDash), PDFTextStyle::detail), 0}},
                            0, 8);
    }
}

void MeetingDocumentPainter::drawActionItems()
{
    if (m_meeting.actionItems.empty())
        return;
    sectionTitle(u"checklist"_s, QT_TRANSLATE_NOOP("MeetingExport", "Action items"));
    for (const auto& item : m_meeting.actionItems) {
        const auto translatedText = m_translation ? m_translation->actionItemText(item.id) : std::nullopt;
        QStringList detail;
        if (hasText(item.assignee))
            detail << *item.assignee;
        if (item.dueDate)
            detail << abbreviatedDateText(item.dueDate->toLocalTime().date(), m_locale);
        detail << label(priorityKey(item.priority));
        m_renderer.drawCard(PDFListMarker::checkbox(item.done),
                            {{PDFText::styled(translatedText.value_or(item.text), PDFTextStyle::body), 2},
                             {PDFText::styled(detail.join(kPdfDot), PDFTextStyle::detail), 0}},
                            0, 8);
    }
}

void MeetingDocumentPainter::drawFollowUps()
{
    if (m_meeting.followUps.empty())
        return;
    sectionTitle(u"arrow.uturn.forward"_s, QT_TRANSLATE_NOOP("MeetingExport", "Follow-ups"));
    for (const auto& followUp : m_meeting.followUps) {
        const auto translated = m_translation ? m_translation->followUpText(followUp.id) : std::nullopt;
        // Follow-up dates follow the user's own locale, not the label language.
        bulletItems({followUpText(followUp, translated, QLocale())});
    }
}

void MeetingDocumentPainter::drawChapter(const Snapshot::Chapter& chapter)
{
    const auto& entry = chapter.entry;
    std::optional<QString> labelText;
    std::optional<QString> detail = entry.detail;
    if (m_translation) {
        if (const auto found = m_translation->timeline.find(entry.id); found != m_translation->timeline.end())
            labelText = found->second;
        if (const auto found = m_translation->timelineDetails.find(entry.id);
            found != m_translation->timelineDetails.end())
            detail = found->second;
    }
    QList<PDFBlock> blocks{
        {PDFText::styled(clockText(entry.offsetSeconds), PDFTextStyle::timestamp, ColorToken::accent)
             + PDFText::styled(u"  "_s % labelText.value_or(entry.label), PDFTextStyle::emphasis),
         2}};
    if (hasText(detail))
        blocks.append({PDFText::styled(*detail, PDFTextStyle::detail), 0});
    m_renderer.drawCard(PDFListMarker::none(), blocks, 0, 8);
    drawMarkedMoments(chapter.groups, 18);
}

void MeetingDocumentPainter::drawMarkedMoments(const std::vector<Snapshot::MarkerGroup>& groups, double indent)
{
    for (const auto& group : groups) {
        if (group.empty())
            continue;
        const Snapshot::Marker& lead = group.front();
        QStringList times;
        for (const auto& marker : group)
            times << clockText(marker.offsetSeconds);
        QList<PDFBlock> blocks{{PDFText::styled(times.join(kPdfDot), PDFTextStyle::timestamp)
                                    + PDFText::styled(u"  "_s % markerTitle(lead, m_translation, m_language),
                                                      PDFTextStyle::emphasis),
                                2}};
        if (lead.hasExplanation) {
            if (const auto said = markerSaid(lead, m_translation)) {
                QString text = *said;
                if (const auto why = markerWhy(lead, m_translation); hasText(why))
                    text += u" "_s % *why;
                blocks.append({PDFText::styled(text, PDFTextStyle::detail), 0});
            }
        }
        const ColorToken tint = lead.kind == MarkerKind::important ? ColorToken::warning : ColorToken::accent;
        m_renderer.drawCard(PDFListMarker::symbol(QString::fromLatin1(markerSymbol(lead.kind)), tint, 10), blocks,
                            indent, 8);
    }
}

void MeetingDocumentPainter::drawMinutes()
{
    if (!m_meeting.minutes)
        return;
    const auto& minutes = *m_meeting.minutes;
    if (!minutes.topics.empty()) {
        sectionTitle(u"text.bubble"_s, QT_TRANSLATE_NOOP("MeetingExport", "Topics"));
        const double keepWithPoint = 2 * std::ceil(pdfLineHeight(pdfSystemFont(10.5)) + 2.5);
        for (const auto& topic : minutes.topics) {
            const MeetingTranslation::Topic* translated = m_translation ? m_translation->topic(topic.id) : nullptr;
            const QString title = translated ? translated->title : topic.title;
            const QStringList points = translated ? translated->points : topic.points;
            const PDFBlock heading{PDFText::styled(title, PDFTextStyle::subheading), 4};
            if (points.isEmpty()) {
                m_renderer.drawText({heading});
            } else {
                m_renderer.drawText({heading}, 0, keepWithPoint);
                bulletItems(points);
            }
            m_renderer.moveDown(8);
        }
    }
    const std::optional<QString> notes = m_translation && m_translation->minutes && m_translation->minutes->notes
                                             ? m_translation->minutes->notes
                                             : minutes.notes;
    if (hasText(notes)) {
        sectionTitle(u"note.text"_s, QT_TRANSLATE_NOOP("MeetingExport", "Notes"));
        m_renderer.drawText({{PDFText::styled(*notes, PDFTextStyle::body), 0}});
    }
}

void MeetingDocumentPainter::drawBody()
{
    drawSummary();

    for (const InsightSection& section : insightSections(m_meeting, m_translation)) {
        m_renderer.drawSectionTitle(insightSymbol(section.titleKey), localizedLabel(section.titleKey, m_language), 24);
        bulletItems(section.items);
    }

    drawDecisions();
    drawActionItems();

    const QStringList noItems;
    const auto& insights = m_meeting.insights;
    listSection(u"questionmark.circle"_s, QT_TRANSLATE_NOOP("MeetingExport", "Open questions"),
                m_translation ? m_translation->questions : insights ? insights->questions : noItems);
    listSection(u"exclamationmark.triangle"_s, QT_TRANSLATE_NOOP("MeetingExport", "Risks and open issues"),
                m_translation ? m_translation->risks : insights ? insights->risks : noItems);

    drawFollowUps();

    if (!m_meeting.chapters.empty()) {
        sectionTitle(u"list.bullet.indent"_s, QT_TRANSLATE_NOOP("MeetingExport", "Timeline"));
        for (const auto& chapter : m_meeting.chapters)
            drawChapter(chapter);
    } else if (!m_meeting.markedMoments.empty()) {
        sectionTitle(u"star.fill"_s, QT_TRANSLATE_NOOP("MeetingExport", "Marked moments"));
        drawMarkedMoments(m_meeting.markedMoments, 0);
    }

    drawMinutes();
}

void MeetingDocumentPainter::drawTranscriptAppendix()
{
    m_renderer.startNewPage();
    m_renderer.drawText(
        {{PDFText::styled(label(QT_TRANSLATE_NOOP("MeetingExport", "Appendix")), PDFTextStyle::eyebrow), 4}});
    m_renderer.drawSectionTitle(u"text.quote"_s, label(QT_TRANSLATE_NOOP("MeetingExport", "Transcript")), 0);

    const MeetingTranslation* translation = m_translation;
    SecondTextSource second;
    if (!translation && m_meeting.transcriptTranslationLanguage)
        second = [](const Snapshot::Segment& segment) { return storedTranslation(segment); };
    const SegmentTextSource main = [translation](const Snapshot::Segment& segment) {
        return segmentText(segment, translation);
    };
    const auto paragraphs = transcriptParagraphs(m_meeting.segments, main, second, m_meeting.speakerNames,
                                                 m_meeting.meSpeakerIndex, 90, m_language);

    const double keepTogether = 2 * std::ceil(pdfLineHeight(pdfSystemFont(9)) + 2);
    for (const TranscriptParagraph& paragraph : paragraphs) {
        PDFText header = PDFText::styled(clockText(paragraph.startTime), PDFTextStyle::timestamp);
        if (paragraph.showsSpeaker && paragraph.speaker)
            header += PDFText::styled(u"  "_s % *paragraph.speaker, PDFTextStyle::speaker);
        QList<PDFBlock> blocks{{header, 2},
                               {PDFText::styled(paragraph.text, PDFTextStyle::transcript),
                                paragraph.translatedText ? 4.0 : 12.0}};
        if (paragraph.translatedText)
            blocks.append({PDFText::styled(*paragraph.translatedText, PDFTextStyle::detail), 12});
        m_renderer.drawText(blocks, 0, keepTogether);
    }
}

} // namespace

QStringList participants(const MeetingExportSnapshot& meeting)
{
    if (meeting.minutes && !meeting.minutes->participants.isEmpty())
        return meeting.minutes->participants;
    if (meeting.calendarEvent)
        return meeting.calendarEvent->attendees;
    return {};
}

QString pdfFileName(const MeetingExportSnapshot& meeting, const MeetingTranslation* translation, const QLocale& locale)
{
    QString stem = meeting.title % kPdfDash % abbreviatedDateText(meeting.startedAt.toLocalTime().date(), locale);
    if (translation)
        stem += u" ("_s % minimalLanguageIdentifier(translation->targetLanguage).value_or(translation->targetLanguage) % u")"_s;
    return MinutesExport::exportFileName(exportSafeFileName(stem), u".pdf"_s);
}

PDFText bulletText(const QString& text, PDFTextStyle style)
{
    static const QRegularExpression leadingTimes(uR"(^(\[\d{1,2}(:\d{2}){1,2}\]\s*)+)"_s);
    PDFText result = PDFText::styled(u"\u2022\t"_s, style, ColorToken::accent);
    const auto match = leadingTimes.match(text);
    if (match.hasMatch()) {
        result += PDFText::styled(match.captured(0), PDFTextStyle::timestamp);
        result += PDFText::styled(text.mid(match.capturedLength(0)), style);
    } else {
        result += PDFText::styled(text, style);
    }
    result.setHeadIndent(12);
    return result;
}

std::expected<QString, ExportError> writeMeetingPDF(const MeetingExportSnapshot& meeting,
                                                     const QString& outputDirectory, PaperSize paper,
                                                     bool includeTranscript, const MeetingTranslation* translation)
{
    if (!meeting.summary && !meeting.minutes && meeting.segments.empty())
        return std::unexpected(ExportError::nothingToExport());

    const QDir folder(outputDirectory);
    // A folder that cannot be made shows up below as a file that cannot be written.
    QDir().mkpath(folder.absolutePath());
    const QString path = folder.filePath(pdfFileName(meeting, translation));

    QPdfWriter writer(path);
    writer.setTitle(translation ? translation->meetingTitle : meeting.title);
    writer.setCreator(u"Velmora"_s);
    PDFPageRenderer renderer(writer, PDFPageRenderer::pageSize(paper == PaperSize::letter));
    if (!renderer.isActive()) {
        qCWarning(lcExport) << "No se pudo crear el PDF de la reunión";
        return std::unexpected(ExportError::renderFailed(u"PDF writer"_s));
    }

    const std::optional<QString> language =
        translation ? std::optional(minimalLanguageIdentifier(translation->targetLanguage).value_or(translation->targetLanguage)) : meeting.minutesLanguage;
    MeetingDocumentPainter painter(renderer, meeting, translation, language);
    painter.drawFrontMatter();
    painter.drawBody();
    if (includeTranscript && !meeting.segments.empty())
        painter.drawTranscriptAppendix();
    if (!renderer.finish()) {
        qCWarning(lcExport) << "No se pudo terminar el PDF de la reunión";
        QFile::remove(path);
        return std::unexpected(ExportError::renderFailed(u"PDF writer"_s));
    }
    return path;
}

} // namespace tessaro::MeetingExport
