// Minimal bodies of the stages whose full forms are being written in their own files; each
// function leaves this file when its own file lands.

#include "ai/FoundationModelsAIService.h"
#include "ai/TranscriptText.h"
#include "processing/ProcessingCoordinator.h"
#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineMeetingHelpers.h"
#include "processing/internal/PipelineStages.h"
#include "store/PersistenceStore.h"

#include <qcoro/qcorofuture.h>

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QFuture<std::expected<std::vector<TranscriptSegmentDTO>, TranscriptionError>>
transcribeOffThread(TranscriptionService* service, QString path, std::optional<SpeechLocale> locale, Speaker speaker,
                    TranscriptionService::Progress progress, std::stop_token stop)
{
    return QtConcurrent::run([=] { return service->transcribe(path, locale, speaker, {}, progress, stop); });
}

} // namespace

bool awaitsLocalAudio(PipelineContext& context, const Meeting& meeting)
{
    if (!meeting.segments().empty())
        return false;
    const auto& recordings = meeting.recordingsStorage.items();
    const bool hasTracks = std::any_of(recordings.begin(), recordings.end(),
                                       [](const auto& recording) { return !recording->tracksStorage.empty(); });
    return hasTracks && !context.coordinator.hasLocalAudio(meeting);
}

QCoro::Task<std::expected<std::vector<TranscriptSegmentDTO>, PipelineError>> transcribe(PipelineContext& context,
                                                                                       Meeting& meeting)
{
    std::vector<std::shared_ptr<AudioTrack>> tracks;
    if (const auto latest = latestRecording(meeting)) {
        for (const auto& track : latest->tracksStorage.items()) {
            if (track->kind != TrackKind::mixdown)
                tracks.push_back(track);
        }
    }
    const std::optional<SpeechLocale> locale =
        meeting.language ? std::optional(SpeechLocale::fromIdentifier(*meeting.language)) : std::nullopt;
    std::vector<TranscriptSegmentDTO> merged;
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        const QString path = context.services().fileStore.absolutePath(tracks[index]->relativePath);
        const Speaker speaker = tracks[index]->kind == TrackKind::system ? Speaker::remote : Speaker::me;
        TranscriptionService* service = context.services().transcription;
        auto progress = context.coordinator.transcriptionProgressReporter(context, int(index), int(tracks.size()));
        auto result = co_await transcribeOffThread(service, path, locale, speaker, progress, context.stop);
        if (!result)
            co_return std::unexpected(PipelineError(result.error()));
        merged.insert(merged.end(), result->begin(), result->end());
    }
    std::stable_sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) {
        return a.start != b.start ? a.start < b.start : a.end < b.end;
    });
    co_return merged;
}

QCoro::Task<std::vector<TranscriptSegmentDTO>> redactTranscript(PipelineContext&, std::vector<TranscriptSegmentDTO> segments,
                                                               Meeting&)
{
    co_return segments;
}

void recordDeliverableRedactions(PipelineContext&, Meeting&, const std::optional<QString>&)
{
}

void addKeywordMarkers(PipelineContext&, Meeting&)
{
}

QCoro::Task<std::expected<void, RequestCancelled>> identifySpeakersStage(PipelineContext& context, Meeting&)
{
    if (context.isCancelled())
        co_return std::unexpected(RequestCancelled{});
    co_return {};
}

QCoro::Task<> identifySpeakersOnDemand(PipelineContext&, Meeting&)
{
    co_return;
}

QCoro::Task<> generateDeliverables(PipelineContext& context, Meeting& meeting, bool)
{
    ProcessingCoordinator& coordinator = context.coordinator;
    meeting.set(&Meeting::status, MeetingStatus::processingAI);
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(*context.services().store);
    coordinator.setProgress(meeting.id, ProcessingCoordinator::Progress{MeetingStatus::processingAI, 0.0});
    coordinator.publishSnapshot(ProcessingSnapshot{ProcessingStage::writingMinutes, std::nullopt, std::nullopt, std::nullopt},
                                meeting.id);

    FoundationModelsAIService::Inputs inputs;
    inputs.segments = meeting.transcriptDTOs();
    inputs.transcript = TranscriptText::promptTranscript(inputs.segments);
    inputs.meetingTitle = meeting.title;
    inputs.languageCode = meeting.language;
    DeliverableRunContext run;
    run.stop = context.stop;
    auto generation = context.services().ai->generateDeliverables(std::move(inputs), run);
    auto result = co_await generation;
    if (meeting.isDeleted())
        co_return;
    if (context.isCancelled() || (!result && std::holds_alternative<RequestCancelled>(result.error()))) {
        handleCancellation(context, meeting, PipelineCondition::backgroundTimeExpired, std::nullopt);
        co_return;
    }
    if (!result) {
        context.coordinator.failures().markFailed(meeting, result.error(), std::nullopt, {}, std::nullopt, std::nullopt,
                                                  std::nullopt);
        co_return;
    }
    {
        if (result->summary.hasText()) {
            auto summary = std::make_shared<Summary>(QUuid::createUuid(), result->summary.tldr, result->summary.bullets, false);
            meeting.summary.set(summary);
        }
        meeting.set(&Meeting::status, MeetingStatus::ready);
        meeting.set(&Meeting::aiPendingReason, std::optional<QString>());
    }
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(*context.services().store);
}

} // namespace tessaro
