#include "ai/tests/doubles/DeliverableRunHarness.h"

namespace tessaro {

using namespace Qt::StringLiterals;

DeliverableRunHarness::DeliverableRunHarness() = default;

AIRetryPolicy DeliverableRunHarness::retryPolicy()
{
    return AIRetryPolicy{
        AIRetryPolicy::standard().delays,
        [this] { return appState; },
        [this] { return continuedBackgroundTime; },
        [this](std::chrono::milliseconds delay, std::stop_token stop) -> QCoro::Task<bool> {
            waits.push_back(delay);
            co_return !stop.stop_requested();
        },
    };
}

FoundationModelsAIService& DeliverableRunHarness::service()
{
    FoundationModelsAIService::Configuration configuration;
    configuration.prompts = [this] { return prompts; };
    configuration.generator = &device;
    configuration.cloudGenerator = hasCloud ? &cloud : nullptr;
    configuration.cloudPermission = [this] { return cloudAllowed; };
    configuration.availabilityError = [this](bool isCloud) { return isCloud ? cloudUnavailable : deviceUnavailable; };
    configuration.gate = &gate;
    configuration.retryPolicy = retryPolicy();
    m_service = std::make_unique<FoundationModelsAIService>(std::move(configuration));
    return *m_service;
}

FoundationModelsAIService::Inputs shortMeetingInputs()
{
    struct Line {
        double start;
        qint64 speaker;
        const char16_t* text;
    };
    static const Line lines[] = {
        {0, 1, u"Good morning, let's review the launch plan for the new billing page."},
        {11, 2, u"Sure. The design is finished and the copy was approved on Monday."},
        {23, 1, u"Great. What is still open on the engineering side?"},
        {34, 2, u"The payment provider integration needs two more days of testing."},
        {46, 1, u"Then we cannot ship on Thursday as planned."},
        {57, 2, u"Right, I suggest we move the release to next Tuesday."},
        {69, 1, u"Agreed, we release on Tuesday the fourteenth."},
        {80, 2, u"I will update the release calendar and tell support today."},
        {92, 1, u"Laura, can you prepare the announcement email by Friday?"},
        {104, 2, u"Yes, I will send a draft to you on Friday morning."},
        {116, 1, u"What about the pricing table, do we keep the annual discount?"},
        {128, 2, u"Marketing wants twenty percent, finance prefers fifteen."},
        {140, 1, u"We keep fifteen percent until the finance review in March."},
        {152, 2, u"Fine. Who talks to the sales team about the change?"},
        {164, 1, u"I will talk to Daniel from sales this afternoon."},
        {176, 2, u"One risk: the provider's sandbox was down twice last week."},
        {188, 1, u"Let's ask them for a status page before Tuesday."},
        {200, 2, u"Do we need a rollback plan for the billing page?"},
        {212, 1, u"Yes, keep the old page behind a switch for one week."},
        {224, 2, u"Perfect. Let's meet again on Monday to confirm everything."},
    };
    FoundationModelsAIService::Inputs inputs;
    for (const auto& line : lines) {
        TranscriptSegmentDTO segment;
        segment.text = QString::fromUtf16(line.text);
        segment.start = line.start;
        segment.end = line.start + 10;
        segment.speaker = line.speaker == 1 ? Speaker::me : Speaker::remote;
        segment.speakerIndex = line.speaker;
        segment.speakerName = line.speaker == 1 ? u"Marta"_s : u"Laura"_s;
        inputs.transcript += (inputs.transcript.isEmpty() ? QString() : u"\n"_s) + segment.text;
        inputs.segments.push_back(segment);
    }
    inputs.meetingTitle = u"Billing page launch"_s;
    inputs.languageCode = u"en"_s;
    inputs.markers = {
        {MarkerKind::important, 34, std::nullopt, std::nullopt, false},
        {MarkerKind::task, 92, u"announcement"_s, std::nullopt, false},
        {MarkerKind::decision, 69, std::nullopt, std::nullopt, false},
        {MarkerKind::question, 116, std::nullopt, std::nullopt, false},
        {MarkerKind::followUp, 224, std::nullopt, std::nullopt, false},
        {MarkerKind::note, 176, u"sandbox outages"_s, std::nullopt, false},
    };
    for (auto& marker : inputs.markers)
        for (const auto& segment : inputs.segments)
            if (segment.start == marker.offsetSeconds)
                marker.excerpt = segment.text;
    inputs.generateTitle = true;
    return inputs;
}

void answerAsTheShortMeeting(ScriptedDeliverableGenerator& generator)
{
    using Kind = ScriptedDeliverableGenerator::Kind;
    generator.answerAlways<Kind::classifyRecording>(GenRecordingClassification{GenRecordingKind::workMeeting});
    generator.answerAlways<Kind::chapters>(std::vector<TimelineEntryDTO>{
        {u"00:00"_s, u"Launch plan"_s, TimelineEntryKind::topic, std::nullopt},
        {u"01:09"_s, u"Release moved to Tuesday"_s, TimelineEntryKind::decision, std::nullopt},
        {u"01:56"_s, u"Pricing"_s, TimelineEntryKind::topic, std::nullopt},
        {u"02:56"_s, u"Risks and rollback"_s, TimelineEntryKind::topic, std::nullopt},
    });
    generator.answerAlways<Kind::summary>(GenSummary{
        u"The team moved the billing page release to Tuesday and kept the fifteen percent discount."_s,
        {u"[00:34] Payment integration needs two more days of testing."_s,
         u"[01:09] The release moves to Tuesday the fourteenth."_s,
         u"[02:20] The annual discount stays at fifteen percent until March."_s}});
    generator.answerAlways<Kind::keyPoints>(GenKeyPoints{
        {u"[00:34] The payment integration needs two more days of testing."_s,
         u"[01:09] The release moves to Tuesday."_s, u"[02:20] The discount stays at fifteen percent."_s,
         u"[03:32] The old page stays behind a switch for a week."_s}});
    generator.answerAlways<Kind::minutes>(MinutesDTO{
        u"Billing page launch"_s,
        {u"Marta"_s, u"Laura"_s},
        {TopicDTO{u"Release date"_s, {u"Testing needs two more days."_s, u"Release on Tuesday."_s}},
         TopicDTO{u"Pricing"_s, {u"Fifteen percent annual discount until March."_s}}},
        {u"Release on Tuesday the fourteenth."_s},
        std::nullopt});
    generator.answerAlways<Kind::actionItems>(std::vector<ActionItemDTO>{
        {u"Prepare the announcement email"_s, u"Laura"_s, u"Friday"_s, Priority::medium},
        {u"Update the release calendar"_s, u"Laura"_s, std::nullopt, Priority::low}});
    generator.answerAlways<Kind::decisions>(std::vector<DecisionDTO>{
        {u"Release the billing page on Tuesday the fourteenth"_s, u"Testing needs two more days"_s, std::nullopt}});
    generator.answerAlways<Kind::insights>(GenInsights{{u"Who confirms the provider's status page?"_s},
                                                       {u"The provider's sandbox was down twice last week."_s},
                                                       {u"Daniel"_s}});
    generator.answerAlways<Kind::questionCheck>(GenQuestionCheck{});
    generator.answerAlways<Kind::followUps>(std::vector<FollowUpDTO>{
        {u"Meet again to confirm everything"_s, u"Monday"_s, std::nullopt, FollowUpKind::nextMeeting}});
    generator.answerAlways<Kind::takeaways>(GenTakeaways{{u"Test before releasing."_s}, {}, {}});
    generator.answerAlways<Kind::quotes>(std::vector<KeyQuoteDTO>{
        {u"We keep fifteen percent until the finance review in March."_s, u"Marta"_s}});
    generator.respond<Kind::momentExplanations>(explainingEveryMoment());
    generator.answerAlways<Kind::title>(GenTitle{u"Billing page launch plan"_s});
}

ScriptedDeliverableGenerator::Responder<ScriptedDeliverableGenerator::Kind::momentExplanations> explainingEveryMoment()
{
    return [](const ScriptedDeliverableGenerator::Call& call) {
        std::vector<MomentExplanationItem> items;
        for (qint64 id = 1; id <= 100; ++id)
            if (call.prompt.contains(u"Moment %1 \u2014 "_s.arg(id)))
                items.push_back({id, u"Moment %1"_s.arg(id), u"They discussed the release."_s,
                                 u"It shaped the launch plan."_s});
        return items;
    };
}

} // namespace tessaro
