// Time spent outside the model by the long path of a deliverable run: a two-hour meeting rendered
// as timed lines, cut into chunks, each chunk's prompt built and its notes stored in the
// meeting's checkpoint file, the notes merged, the reduce context built, the chapters asked and
// refined with their grounding, and the outline put in front of the notes. The scripted model
// answers at once, so the time measured is ours alone.
#include "ai/TranscriptGrounding.h"
#include "ai/TranscriptText.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/tests/LongRunHarness.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tessaro;
using namespace tessaro::testing;
using namespace Qt::StringLiterals;
using Kind = ScriptedDeliverableGenerator::Kind;

std::vector<TimelineEntryDTO> scriptedChapters()
{
    std::vector<TimelineEntryDTO> chapters;
    for (int minute = 0; minute < 120; minute += 15)
        chapters.push_back(TimelineEntryDTO{u"%1:00"_s.arg(minute), u"Chapter starting at minute %1"_s.arg(minute),
                                            TimelineEntryKind::topic, u"What was said then."_s});
    return chapters;
}

void BM_TwoHourLongPath(benchmark::State& state)
{
    const auto segments = generatedMeeting(2 * 3600);
    const auto chapters = scriptedChapters();
    for (auto _ : state) {
        CheckpointFolder folder;
        LongRunHarness harness;
        harness.request.segments = segments;
        harness.generator.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });
        harness.generator.answerAlways<Kind::chapters>(chapters);

        const QString lines = TranscriptText::promptTranscript(segments);
        DeliverableRunState& run = harness.start(DeliverableRunContext{&folder.open(lines), false, {}});
        run.duration = segments.back().end;
        auto notes = QCoro::waitFor(mapReduceNotes(run, lines));
        if (!notes) {
            state.SkipWithError("the map-reduce failed");
            return;
        }
        run.isLongPath = true;
        run.passText = run.request.corrector.apply(notes->mergedNotes);
        run.notesTimeline = notes->timeline;
        run.timelineSource = mergedNotesPrompt(run.notesTimeline, run.passText, run.budget);
        run.fingerprint = u"bench"_s;
        if (!QCoro::waitFor(timelineStage(run))) {
            state.SkipWithError("the timeline stage failed");
            return;
        }
        benchmark::DoNotOptimize(TranscriptGrounding::validTimeline(run.deliverables.timeline, run.duration, segments));
        benchmark::DoNotOptimize(run.chapteredText);
        state.counters["chunks"] = double(harness.generator.count(Kind::chunkNotes));
        state.counters["requests"] = double(harness.generator.calls().size());
    }
}
BENCHMARK(BM_TwoHourLongPath)->Unit(benchmark::kMillisecond);

// The whole run of the service on the same meeting: instructions, map-reduce, every stage and its
// prompts, the checkpoint's writes and the correction of the result.
void BM_TwoHourWholeRun(benchmark::State& state)
{
    FoundationModelsAIService::Inputs inputs;
    inputs.segments = generatedMeeting(2 * 3600);
    for (const auto& segment : inputs.segments)
        inputs.transcript += segment.text + u'\n';
    inputs.meetingTitle = u"Quarterly planning"_s;
    inputs.languageCode = u"en"_s;
    inputs.generateTitle = true;
    const auto chapters = scriptedChapters();
    for (auto _ : state) {
        CheckpointFolder folder;
        DeliverableRunHarness harness;
        harness.device.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });
        harness.device.answerAlways<Kind::chapters>(chapters);
        MapReduceCheckpointSession& session = folder.open(inputs.transcript);
        const auto result =
            QCoro::waitFor(harness.service().generateDeliverables(inputs, DeliverableRunContext{&session, false, {}}));
        if (!result) {
            state.SkipWithError("the run failed");
            return;
        }
        state.counters["requests"] = double(harness.device.calls().size());
    }
}
BENCHMARK(BM_TwoHourWholeRun)->Unit(benchmark::kMillisecond);

} // namespace
