#include "memory/MeetingMemoryDocument.h"

#include "attachments/MeetingDocuments.h"
#include "store/Meeting.h"

namespace tessaro::MeetingMemory {

namespace {

using namespace Qt::StringLiterals;

std::vector<MeetingMemoryDocument::Topic> topicsOf(const Meeting& meeting)
{
    std::vector<MeetingMemoryDocument::Topic> topics;
    if (!meeting.minutes)
        return topics;
    for (const auto& topic : meeting.minutes->orderedTopics())
        topics.push_back({topic->id, topic->title, topic->points});
    return topics;
}

// The decision records when there are any, else the minutes' decision texts; never both.
QStringList decisionsOf(const Meeting& meeting)
{
    QStringList decisions;
    for (const auto& decision : meeting.decisions())
        decisions.append(decision->statement);
    if (decisions.isEmpty() && meeting.minutes)
        decisions = meeting.minutes->decisionsText;
    return decisions;
}

// Speaker indexes and names play no part in the memory: only the passages' plain text is searched.
std::vector<TranscriptSegmentDTO> segmentsOf(const Meeting& meeting)
{
    std::vector<TranscriptSegmentDTO> segments;
    for (const auto& segment : meeting.orderedSegments())
        segments.push_back({segment->text, segment->startTime, segment->endTime, segment->speaker, 0, std::nullopt});
    return segments;
}

std::optional<QString> languageOf(const std::optional<QString>& language, const MeetingMemoryDocument& document)
{
    if (auto code = normalizedLanguageCode(language))
        return code;
    QStringList texts{document.title, document.tldr};
    for (const auto& topic : document.topics)
        texts.append(topic.title);
    texts.append(document.decisions);
    return dominantLanguageCode(texts.join(u". "_s));
}

} // namespace

MeetingFacts readMeeting(const Meeting& meeting)
{
    MeetingFacts facts;
    MeetingMemoryDocument& document = facts.document;
    document.id = meeting.id;
    document.title = meeting.title;
    document.date = meeting.startedAt;
    document.isReady = meeting.status == MeetingStatus::ready;
    if (const auto summary = meeting.summary.get()) {
        document.tldr = summary->tldr;
        document.bullets = summary->bullets;
    }
    document.topics = topicsOf(meeting);
    document.decisions = decisionsOf(meeting);
    for (const auto& item : meeting.actionItems()) {
        document.tasks.append(item->text);
        if (!item->done)
            ++document.openTaskCount;
    }
    if (const auto insights = meeting.insights.get())
        document.people = insights->peopleMentioned;
    if (const auto minutes = meeting.minutes.get())
        document.people.append(minutes->participants);
    document.documentPassages = MeetingDocumentText::passages(MeetingDocumentText::dtos(meeting), passageCharacters);
    facts.language = meeting.language;
    facts.segments = segmentsOf(meeting);
    return facts;
}

MeetingMemoryDocument makeDocument(MeetingFacts facts, const QStringList& vocabulary)
{
    MeetingMemoryDocument document = std::move(facts.document);
    document.passages = buildPassages(std::move(facts.segments), passageCharacters, vocabulary);
    document.languageCode = languageOf(facts.language, document);
    return document;
}

MeetingMemoryDocument makeDocument(const Meeting& meeting, const QStringList& vocabulary)
{
    return makeDocument(readMeeting(meeting), vocabulary);
}

} // namespace tessaro::MeetingMemory
