#include "ai/internal/DeliverableStages.h"
#include "ai/internal/KeyPoints.h"
#include "ai/internal/ResumablePass.h"
#include "ai/internal/SummaryRequest.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// The summary is the third counted step of every run.
constexpr int summaryStep = 3;

void countSummaryStep(DeliverableRunState& run)
{
    run.stepsDone = summaryStep;
    run.reportSteps();
}

} // namespace

StageResult summaryStage(DeliverableRunState& run)
{
    const QString part = u"summary"_s;
    if (run.keepsPart(part)) {
        run.deliverables.summary = run.keptBase->summary;
        countSummaryStep(run);
        co_return {};
    }
    const DeliverableGenerator* imageGenerator = run.imageGenerator;
    const DeliverableGenerator& generator = run.generator;
    const FoundationModelsAIService::Prepared prepared = run.prepared;
    const PromptSet promptSet = run.request.promptSet;
    const QString text = run.chapteredText;
    const RecordingKind kind = run.deliverables.recordingKind;
    const std::stop_token stop = run.context.stop;
    PassOperation<SummaryDTO> operation = [=, &generator] {
        return requestSummary(imageGenerator, prepared, generator, promptSet, text, kind, prepared.instructions, stop);
    };
    auto summary = co_await resumablePassUncounted<SummaryDTO>(run, part, SummaryDTO{}, std::move(operation));
    countSummaryStep(run);
    if (!summary)
        co_return std::unexpected(std::move(summary.error()));
    // Asked in this run (or stored by an earlier one): completed with key points; a cut summary
    // hands them its empty fallback.
    auto withKeyPoints = co_await addKeyPoints(run, std::move(*summary));
    if (!withKeyPoints)
        co_return std::unexpected(std::move(withKeyPoints.error()));
    run.deliverables.summary = std::move(*withKeyPoints);
    co_return {};
}

} // namespace tessaro
