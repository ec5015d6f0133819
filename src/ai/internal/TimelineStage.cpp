// The second stage of a deliverable run: the chapters of the recording, refined where a long
// recording has long stretches without one, and, after a map-reduce, their outline in front of
// the notes that the summary, key points and minutes read.

#include "ai/AIPrompts.h"
#include "ai/TranscriptGrounding.h"
#include "ai/internal/Chapters.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/ResumablePass.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// The timeline stage is the second counted step of a run.
constexpr int kStepsAfterTimeline = 2;

/// The outline of a long meeting reads the labels corrected; the run's timeline keeps the model's
/// text until the whole result is corrected at the end.
QString chapteredText(const DeliverableRunState& run)
{
    if (!run.isLongPath)
        return run.passText;
    std::vector<TimelineEntryDTO> corrected = run.deliverables.timeline;
    for (auto& entry : corrected) {
        entry.label = run.request.corrector.apply(entry.label);
        if (entry.detail)
            entry.detail = run.request.corrector.apply(*entry.detail);
    }
    return AIPrompts::chapterListBlock(
        TranscriptGrounding::validTimeline(corrected, run.duration, run.request.segments), run.passText);
}

} // namespace

StageResult timelineStage(DeliverableRunState& run)
{
    if (run.keepsPart(u"timeline"_s)) {
        run.deliverables.timeline = run.keptBase->timeline;
    } else if (run.timelineSource.isEmpty()) {
        run.deliverables.timeline = run.notesTimeline;
    } else {
        auto timeline = co_await resumablePassUncounted<std::vector<TimelineEntryDTO>>(
            run, u"timeline"_s, run.notesTimeline,
            requestChapters(run.timelineSource, run.request.languageCode, run.duration, run.deliverables.recordingKind,
                            run.generator, run.prepared.instructions, run.context.stop));
        if (!timeline)
            co_return std::unexpected(std::move(timeline.error()));
        auto refined = co_await generateChapters(run, std::move(*timeline));
        if (!refined)
            co_return std::unexpected(std::move(refined.error()));
        run.deliverables.timeline = std::move(*refined);
    }
    run.stepsDone = kStepsAfterTimeline;
    run.reportSteps();
    run.chapteredText = chapteredText(run);
    co_return {};
}

} // namespace tessaro
