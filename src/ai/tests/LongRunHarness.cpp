#include "ai/tests/LongRunHarness.h"


#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tessaro::testing {

namespace {

const QStringList kSubjects{u"the budget of the Lisbon office"_s, u"the hiring plan for the support team"_s,
                            u"the release of version four of the app"_s, u"the supplier contract renewal"_s,
                            u"the customer survey results"_s, u"the migration to the new data centre"_s};

} // namespace

AIRetryPolicy immediateRetries(int retries)
{
    return AIRetryPolicy{std::vector<std::chrono::milliseconds>(std::size_t(retries), std::chrono::milliseconds(0)),
                         [] { return PipelineAppState::active; }, [] { return false; },
                         [](std::chrono::milliseconds, std::stop_token stop) -> QCoro::Task<bool> {
                             co_return !stop.stop_requested();
                         }};
}

std::vector<TranscriptSegmentDTO> generatedMeeting(double duration, double spacing)
{
    std::vector<TranscriptSegmentDTO> segments;
    int number = 0;
    for (double start = 0; start < duration; start += spacing, ++number) {
        const QString& subject = kSubjects.at(qsizetype(number / 40) % kSubjects.size());
        QString text = u"Point %1: we went over %2 and agreed on the next step."_s.arg(number).arg(subject);
        text += QString(number % 40, u'.');
        TranscriptSegmentDTO segment;
        segment.text = text;
        segment.start = start;
        segment.end = start + spacing >= duration ? duration : start + spacing - 0.5;
        segment.speaker = Speaker::remote;
        segment.speakerIndex = 1 + number % 2;
        segments.push_back(std::move(segment));
    }
    return segments;
}

int chunkPromptNumber(const QString& prompt)
{
    static const QRegularExpression part(u"^This is part (\\d+) of (\\d+)"_s);
    return part.match(prompt).captured(1).toInt();
}

QString chunkOfPrompt(const QString& prompt)
{
    static const QString heading = u"Transcript part:\n"_s;
    return prompt.sliced(prompt.indexOf(heading) + heading.size());
}

QString firstTimeOf(const QString& chunk)
{
    static const QRegularExpression time(u"^\\[([0-9:]+)\\]"_s);
    return time.match(chunk).captured(1);
}

ChunkNotesDTO notesOfChunk(const QString& prompt)
{
    const QString time = firstTimeOf(chunkOfPrompt(prompt));
    ChunkNotesDTO notes;
    notes.topics = {TopicDTO{u"Discussion from %1"_s.arg(time), {u"Reviewed what was said at %1"_s.arg(time)}}};
    notes.keyPoints = {u"Key point at %1"_s.arg(time)};
    notes.peopleMentioned = {u"Ana"_s};
    notes.quotes = {u"Quote at %1"_s.arg(time)};
    notes.timeline = {TimelineEntryDTO{time, u"Part starting at %1"_s.arg(time), TimelineEntryKind::topic, {}}};
    return notes;
}

LongRunHarness::LongRunHarness(int budget, int busyRetries)
    : service(FoundationModelsAIService::Configuration{{}, &generator, nullptr, {}, {}, &gate,
                                                       immediateRetries(busyRetries)})
    , prepared{u"You write meeting notes."_s, 0, {}, {}, {}}
    , budget(budget)
{
}

DeliverableRunState& LongRunHarness::start(DeliverableRunContext context)
{
    m_run.reset();
    m_run.emplace(service, request, prepared, generator, budget, AIProcessingModel::onDevice, std::move(context));
    return *m_run;
}

CheckpointFolder::CheckpointFolder() = default;

MapReduceCheckpointStore CheckpointFolder::store() const
{
    return MapReduceCheckpointStore(*FileStore::create(m_folder.path()));
}

MapReduceCheckpointSession& CheckpointFolder::open(const QString& transcript)
{
    m_session.reset();
    m_session = std::make_unique<MapReduceCheckpointSession>(m_meetingID, transcript, store(),
                                                             [] { return QDateTime::currentDateTimeUtc(); });
    return *m_session;
}

} // namespace tessaro::testing
