// Temporary bodies of the stages and services that the run calls before their own files exist.
// Each function moves out of this file when it is written in full; the file then goes.

#include "ai/internal/DeliverableRun.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/ResumablePass.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

template <class From, class To, class Convert>
PassOperation<To> converting(std::function<QCoro::Task<std::expected<From, ModelRequestError>>()> ask, Convert convert)
{
    return [ask = std::move(ask), convert]() -> QCoro::Task<std::expected<To, ModelRequestError>> {
        auto value = co_await ask();
        if (!value)
            co_return std::unexpected(std::move(value.error()));
        co_return convert(*value);
    };
}

} // namespace

StageResult recordingKindStage(DeliverableRunState& run)
{
    const auto& generator = run.generator;
    const QString prompt = run.passText;
    const QString instructions = run.prepared.instructions;
    const std::stop_token stop = run.context.stop;
    auto kind = co_await runPass<RecordingKind>(
        run, u"recordingKind"_s, RecordingKind::workMeeting,
        converting<GenRecordingClassification, RecordingKind>(
            [&generator, prompt, instructions, stop] { return generator.classifyRecording(prompt, instructions, stop); },
            [](const GenRecordingClassification& answer) { return RecordingKind(int(answer.kind)); }));
    run.countStep();
    if (!kind)
        co_return std::unexpected(std::move(kind.error()));
    run.deliverables.recordingKind = *kind;
    co_return {};
}

StageResult timelineStage(DeliverableRunState& run)
{
    const auto& generator = run.generator;
    const QString prompt = run.timelineSource;
    const QString instructions = run.prepared.instructions;
    const std::stop_token stop = run.context.stop;
    if (run.keptBase && !run.redoSet.contains(u"timeline"_s)) {
        run.deliverables.timeline = run.keptBase->timeline;
    } else if (run.timelineSource.isEmpty()) {
        run.deliverables.timeline = run.notesTimeline;
    } else {
        auto timeline = co_await runPass<std::vector<TimelineEntryDTO>>(
            run, u"timeline"_s, run.notesTimeline,
            [&generator, prompt, instructions, stop] { return generator.chapters(prompt, instructions, stop); });
        if (!timeline)
            co_return std::unexpected(std::move(timeline.error()));
        run.deliverables.timeline = std::move(*timeline);
    }
    run.countStep();
    co_return {};
}

StageResult summaryStage(DeliverableRunState& run)
{
    const auto& generator = run.generator;
    const QString prompt = run.request.promptSet.summary + u"\n\nTranscript:\n"_s + run.chapteredText;
    const QString instructions = run.prepared.instructions;
    const std::stop_token stop = run.context.stop;
    auto summary = co_await resumablePass<SummaryDTO>(
        run, u"summary"_s, SummaryDTO{}, &GeneratedDeliverables::summary,
        converting<GenSummary, SummaryDTO>(
            [&generator, prompt, instructions, stop] { return generator.summary(prompt, instructions, stop); },
            [](const GenSummary& answer) { return SummaryDTO{answer.tldr, answer.bullets}; }));
    if (!summary)
        co_return std::unexpected(std::move(summary.error()));
    run.deliverables.summary = std::move(*summary);
    co_return {};
}

StageResult minutesStage(DeliverableRunState& run)
{
    const auto& generator = run.generator;
    const QString prompt = run.request.promptSet.minutes + u"\n\nTranscript:\n"_s + run.chapteredText;
    const QString instructions = run.prepared.instructions;
    const std::stop_token stop = run.context.stop;
    auto minutes = co_await resumablePass<MinutesDTO>(
        run, u"minutes"_s, MinutesDTO{}, &GeneratedDeliverables::minutes,
        [&generator, prompt, instructions, stop] { return generator.minutes(prompt, instructions, stop); });
    if (!minutes)
        co_return std::unexpected(std::move(minutes.error()));
    run.deliverables.minutes = std::move(*minutes);
    co_return {};
}

StageResult laterPassesStage(DeliverableRunState& run)
{
    const auto& generator = run.generator;
    const QString prompt = run.chapteredText;
    const QString instructions = run.prepared.instructions;
    const std::stop_token stop = run.context.stop;
    const bool presentation = isPresentation(run.deliverables.recordingKind);
    if (presentation) {
        run.countStep();
        run.countStep();
    } else {
        auto actionItems = co_await resumablePass<std::vector<ActionItemDTO>>(
            run, u"actionItems"_s, {}, &GeneratedDeliverables::actionItems,
            [&generator, prompt, instructions, stop] { return generator.actionItems(prompt, instructions, stop); });
        if (!actionItems)
            co_return std::unexpected(std::move(actionItems.error()));
        run.deliverables.actionItems = std::move(*actionItems);
        auto decisions = co_await resumablePass<std::vector<DecisionDTO>>(
            run, u"decisions"_s, {}, &GeneratedDeliverables::decisions,
            [&generator, prompt, instructions, stop] { return generator.decisions(prompt, instructions, stop); });
        if (!decisions)
            co_return std::unexpected(std::move(decisions.error()));
        run.deliverables.decisions = std::move(*decisions);
    }
    auto insights = co_await resumablePass<InsightsDTO>(
        run, u"insights"_s, {}, &GeneratedDeliverables::insights,
        converting<GenInsights, InsightsDTO>(
            [&generator, prompt, instructions, stop] { return generator.insights(prompt, instructions, stop); },
            [](const GenInsights& answer) { return InsightsDTO{answer.questions, answer.risks, answer.peopleMentioned}; }));
    if (!insights)
        co_return std::unexpected(std::move(insights.error()));
    run.deliverables.insights = std::move(*insights);
    run.countStep(); // follow-ups
    run.countStep(); // takeaways
    run.countStep(); // quotes
    if (run.request.generateTitle) {
        auto title = co_await resumablePass<std::optional<QString>>(
            run, u"title"_s, std::nullopt, &GeneratedDeliverables::title,
            converting<GenTitle, std::optional<QString>>(
                [&generator, prompt, instructions, stop] { return generator.title(prompt, instructions, stop); },
                [](const GenTitle& answer) { return std::optional<QString>(answer.title); }));
        if (!title)
            co_return std::unexpected(std::move(title.error()));
        run.deliverables.title = std::move(*title);
    }
    co_return {};
}


} // namespace tessaro
