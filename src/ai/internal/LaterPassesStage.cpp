// The run after the minutes: action items, decisions, insights with the open-question check,
// follow-ups, takeaways, quotes, marked-moment explanations and title, one after another, each
// according to the recording kind, the moments the user marked and what the kept base holds.

#include "ai/internal/DeliverableStages.h"
#include "ai/internal/LaterPassOperations.h"
#include "ai/internal/MarkedMomentExplainer.h"
#include "ai/internal/ResumablePass.h"

#include <array>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

StageResult actionItemsAndDecisions(DeliverableRunState& run)
{
    if (isPresentation(run.deliverables.recordingKind) || run.classificationFailed) {
        run.countStep();
        run.countStep();
        co_return {};
    }
    auto actionItems = co_await resumablePass<std::vector<ActionItemDTO>>(
        run, u"actionItems"_s, {}, &GeneratedDeliverables::actionItems, generateActionItems(run));
    if (!actionItems)
        co_return std::unexpected(std::move(actionItems.error()));
    run.deliverables.actionItems = std::move(*actionItems);
    auto decisions = co_await resumablePass<std::vector<DecisionDTO>>(
        run, u"decisions"_s, {}, &GeneratedDeliverables::decisions, generateDecisions(run));
    if (!decisions)
        co_return std::unexpected(std::move(decisions.error()));
    run.deliverables.decisions = std::move(*decisions);
    co_return {};
}

StageResult insights(DeliverableRunState& run)
{
    const InsightsDTO none; // a named fallback: GCC 12 destroys an aggregate built in a co_await expression twice
    auto insights = co_await resumablePass<InsightsDTO>(run, u"insights"_s, none, &GeneratedDeliverables::insights,
                                                        generateInsights(run));
    if (!insights)
        co_return std::unexpected(std::move(insights.error()));
    if (!run.keepsPart(u"insights"_s)) {
        insights->peopleMentioned += run.notesPeople;
        if (isPresentation(run.deliverables.recordingKind)) {
            auto check = co_await checkOpenQuestions(run, insights->questions);
            if (!check)
                co_return std::unexpected(std::move(check.error()));
            insights->questions = std::move(check->kept);
            if (check->switchedToDevice)
                run.usedBothBackends = true;
        }
    }
    run.deliverables.insights = std::move(*insights);
    co_return {};
}

StageResult followUpsAndTakeaways(DeliverableRunState& run)
{
    const RecordingKind kind = run.deliverables.recordingKind;
    if (kind == RecordingKind::talk) {
        run.countStep();
    } else {
        auto followUps = co_await resumablePass<std::vector<FollowUpDTO>>(
            run, u"followUps"_s, {}, &GeneratedDeliverables::followUps, generateFollowUps(run));
        if (!followUps)
            co_return std::unexpected(std::move(followUps.error()));
        run.deliverables.followUps = std::move(*followUps);
    }
    if (!isPresentation(kind)) {
        run.countStep();
        co_return {};
    }
    const TakeawaysDTO none; // a named fallback, as for the insights
    auto takeaways = co_await resumablePass<TakeawaysDTO>(run, u"takeaways"_s, none,
                                                          &GeneratedDeliverables::takeaways, generateTakeaways(run));
    if (!takeaways)
        co_return std::unexpected(std::move(takeaways.error()));
    run.deliverables.takeaways = std::move(*takeaways);
    co_return {};
}

/// The quotes: the kept base's, else those the notes of a long transcript collected (even none),
/// else a request. The run counts the step itself; "quotes" is completed only by a request.
StageResult keyQuotes(DeliverableRunState& run)
{
    if (run.keepsPart(u"quotes"_s)) {
        run.deliverables.keyQuotes = run.keptBase->keyQuotes;
    } else if (run.notesQuotes) {
        run.deliverables.keyQuotes = *run.notesQuotes;
    } else {
        auto quotes = co_await resumablePassUncounted<std::vector<KeyQuoteDTO>>(run, u"quotes"_s, {},
                                                                                generateQuotes(run));
        if (!quotes)
            co_return std::unexpected(std::move(quotes.error()));
        run.deliverables.keyQuotes = std::move(*quotes);
    }
    run.countStep();
    co_return {};
}

/// The explanations of the moments the user marked that no earlier explanation covers. What the
/// pass explained before it failed is kept.
StageResult markedMoments(DeliverableRunState& run)
{
    if (run.momentsToExplain.empty())
        co_return {};
    std::vector<MarkedMomentExplanationDTO> existing =
        run.keptBase ? run.keptBase->markedMoments : std::vector<MarkedMomentExplanationDTO>{};
    std::vector<MarkedMomentExplanationDTO> gathered = existing;
    std::vector<AIPrompts::MarkedMomentGroup> pending;
    for (const auto& group : run.momentsToExplain)
        if (!isExplained(group.markers, existing))
            pending.push_back(group);
    auto explained = co_await resumablePass<std::vector<MarkedMomentExplanationDTO>>(
        run, u"markedMoments"_s, {}, &GeneratedDeliverables::markedMoments,
        generateMarkedMoments(run, std::move(pending), std::move(existing), gathered));
    if (!explained)
        co_return std::unexpected(std::move(explained.error()));
    run.deliverables.markedMoments = explained->empty() ? std::move(gathered) : std::move(*explained);
    co_return {};
}

StageResult title(DeliverableRunState& run)
{
    if (!run.request.generateTitle)
        co_return {};
    auto title = co_await resumablePass<std::optional<QString>>(run, u"title"_s, std::nullopt,
                                                                &GeneratedDeliverables::title, generateTitle(run));
    if (!title)
        co_return std::unexpected(std::move(title.error()));
    run.deliverables.title = std::move(*title);
    co_return {};
}

} // namespace

StageResult laterPassesStage(DeliverableRunState& run)
{
    // A static table: the array behind a braced list does not outlive a suspension of the frame.
    using Stage = StageResult (*)(DeliverableRunState&);
    static constexpr std::array<Stage, 6> stages{actionItemsAndDecisions, insights, followUpsAndTakeaways, keyQuotes,
                                                 markedMoments, title};
    for (const auto stage : stages) {
        if (auto done = co_await stage(run); !done)
            co_return std::unexpected(std::move(done.error()));
    }
    co_return {};
}

} // namespace tessaro
