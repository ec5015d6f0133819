#include "ai/internal/DeliverableRun.h"

#include "ai/PromptContextBlocks.h"
#include "ai/TranscriptText.h"
#include "ai/WeightedLength.h"
#include "ai/internal/DeliverableRunState.h"
#include "ai/internal/DeliverableStages.h"

#include <algorithm>
#include <array>
#include <set>

// Every task below is started as a named value and then awaited: GCC 12 destroys an aggregate
// built in the argument list of a call inside a co_await expression twice, and a named task
// keeps every such argument out of the expression.

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

using RunResult = std::expected<GeneratedDeliverables, ModelRequestError>;

std::optional<double> latestEnd(const std::vector<TranscriptSegmentDTO>& segments)
{
    if (segments.empty())
        return std::nullopt;
    return std::ranges::max(segments, {}, &TranscriptSegmentDTO::end).end;
}

int distinctSpeakers(const std::vector<TranscriptSegmentDTO>& segments)
{
    std::set<qint64> speakers;
    for (const auto& segment : segments)
        if (segment.speakerIndex > 0)
            speakers.insert(segment.speakerIndex);
    return int(speakers.size());
}

/// The parts a base must generate again: its unrecovered failures, and an empty summary.
QSet<QString> redoSetOf(const GeneratedDeliverables& base)
{
    QSet<QString> redo;
    for (const auto& failure : base.failures)
        if (!failure.recovered)
            redo.insert(failure.part);
    if (!base.summary.hasText())
        redo.insert(u"summary"_s);
    return redo;
}

void keepFromBase(DeliverableRunState& run, std::optional<GeneratedDeliverables> base)
{
    if (!base)
        return;
    run.redoSet = redoSetOf(*base);
    if (run.redoSet.contains(u"recordingKind"_s))
        return; // a recording classified again is generated anew in full
    run.completedParts = base->completedParts - run.redoSet;
    run.keptBase = std::move(base);
}

QString runFingerprint(const DeliverableRunState& run)
{
    const auto& request = run.request;
    const QStringList texts{
        u"11"_s,
        rawValue(run.model),
        run.prepared.instructions,
        run.passText,
        run.timelineSource,
        request.promptSet.summary,
        request.promptSet.minutes,
        request.promptSet.actionItems,
        request.promptSet.decisions,
        request.meetingTitle,
        request.languageCode.value_or(QString()),
        run.prepared.imagesNote.value_or(QString()),
        run.prepared.imagesText.value_or(QString()),
        run.importantAndDecisionMarkers,
        run.decisionMarkers,
    };
    return texts.join(QChar(0x1E));
}

/// Replaces the transcript by the merged notes of its chunks; an error ends the run.
QCoro::Task<std::expected<void, ModelRequestError>> takeLongPath(DeliverableRunState& run, QString transcriptLines)
{
    auto mapReduce = mapReduceNotes(run, std::move(transcriptLines));
    auto notes = co_await mapReduce;
    if (!notes)
        co_return std::unexpected(std::move(notes.error()));
    const auto& corrector = run.request.corrector;
    run.isLongPath = true;
    run.passText = corrector.apply(notes->mergedNotes);
    run.notesTimeline = std::move(notes->timeline);
    for (auto& entry : run.notesTimeline)
        entry.label = corrector.apply(entry.label);
    run.notesPeople = std::move(notes->people);
    run.notesQuotes = std::move(notes->quotes);
    run.timelineSource = mergedNotesPrompt(run.notesTimeline, run.passText, run.budget);
    run.failures = std::move(notes->failures);
    co_return {};
}

} // namespace

QCoro::Task<std::expected<void, ModelRequestError>> setUpRun(DeliverableRunState& run,
                                                              std::optional<GeneratedDeliverables> base)
{
    const auto& request = run.request;
    run.duration = latestEnd(request.segments);
    keepFromBase(run, std::move(base));
    run.momentsToExplain = AIPrompts::markedMomentGroups(request.markers, request.segments);
    run.stepsTotal = 10 + (run.momentsToExplain.empty() ? 0 : 1) + (request.generateTitle ? 1 : 0);
    run.reportSteps();

    const QString transcriptLines = TranscriptText::promptTranscript(request.segments);
    run.passText = request.segments.empty() ? request.transcript : transcriptLines;
    run.timelineSource = transcriptLines;
    if (weightedLength(run.passText) > run.budget) {
        // Without segments the plain transcript is split: the lines of no segments are empty.
        auto takingLongPath = takeLongPath(run, run.passText);
        auto longPath = co_await takingLongPath;
        if (!longPath)
            co_return std::unexpected(std::move(longPath.error()));
    }
    run.chapteredText = run.passText;
    run.passesStart = run.failures.size();

    run.importantAndDecisionMarkers = AIPrompts::markedMomentsInstruction(request.markers, AIPrompts::requiredMarkerKinds());
    run.decisionMarkers = AIPrompts::markedMomentsInstruction(request.markers, {MarkerKind::decision});
    run.fingerprint = runFingerprint(run);
    run.speakerCount = distinctSpeakers(request.segments);
    co_return {};
}

GeneratedDeliverables assembledResult(DeliverableRunState& run)
{
    GeneratedDeliverables result = std::move(run.deliverables);
    result.model = run.usedBothBackends ? AIProcessingModel::mixed : run.model;
    result.failures = std::move(run.failures);
    result.completedParts = std::move(run.completedParts);
    return result.corrected(run.request.corrector);
}

QCoro::Task<RunResult> runDeliverables(FoundationModelsAIService& service, FoundationModelsAIService::Request request,
                                       FoundationModelsAIService::Prepared prepared,
                                       const DeliverableGenerator& generator, int budget, AIProcessingModel model,
                                       std::optional<GeneratedDeliverables> base, DeliverableRunContext context)
{
    DeliverableRunState run(service, request, prepared, generator, budget, model, std::move(context));
    auto settingUp = setUpRun(run, std::move(base));
    if (auto ready = co_await settingUp; !ready)
        co_return std::unexpected(std::move(ready.error()));
    // A static table: the array behind a braced list does not outlive a suspension of the frame.
    static constexpr std::array stages{recordingKindStage, timelineStage, summaryStage, minutesStage, laterPassesStage};
    for (const auto stage : stages) {
        if (auto done = co_await stage(run); !done)
            co_return std::unexpected(std::move(done.error()));
    }
    co_return assembledResult(run);
}

QCoro::Task<RunResult> runOnDevice(FoundationModelsAIService& service, FoundationModelsAIService::Request request,
                                   FoundationModelsAIService::Prepared prepared, DeliverableRunContext context,
                                   std::optional<GeneratedDeliverables> base)
{
    reportModel(context.checkpoint, AIProcessingModel::onDevice);
    const int budget = FoundationModelsAIService::maxPromptCharacters - prepared.blocksCharacters;
    auto deviceRun = runDeliverables(service, std::move(request), std::move(prepared), service.generator(), budget,
                                     AIProcessingModel::onDevice, std::move(base), std::move(context));
    co_return co_await deviceRun;
}

} // namespace tessaro
