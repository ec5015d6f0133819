#include "ai/TranscriptGrounding.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(ListGrounding_DedupedItems, ElevenDistinctKeepTheFirstTen)
{
    QStringList items;
    for (int i = 0; i < 11; ++i)
        items << u"Elemento %1"_s.arg(i);
    EXPECT_EQ(TranscriptGrounding::dedupedItems(items), items.mid(0, 10));
}

TEST(ListGrounding_DedupedItems, RepeatsByKeyKeepTheFirstSpelling)
{
    // Given items that differ only in case, accents, punctuation or line breaks, and one of punctuation
    const QStringList items{u"  Revisión del plan\n de ventas "_s, u"revision del PLAN de ventas."_s, u"¿?…"_s,
                            u"Otro tema"_s};

    // Then the first spelling stays, on one line and trimmed; the punctuation goes
    EXPECT_EQ(TranscriptGrounding::dedupedItems(items), (QStringList{u"Revisión del plan  de ventas"_s, u"Otro tema"_s}));
}

struct AudienceCase {
    const char* name;
    QString text;
    std::optional<RecordingKind> kind;
    bool audience;
};

class AudienceQuestionTest : public ::testing::TestWithParam<AudienceCase> {};

TEST_P(AudienceQuestionTest, IsAudienceQuestion_FollowsTheKind)
{
    EXPECT_EQ(TranscriptGrounding::isAudienceQuestion(GetParam().text, GetParam().kind), GetParam().audience);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudienceQuestionTest,
    ::testing::Values(
        AudienceCase{"howManyOfYouInMeeting", u"How many of you use Swift?"_s, RecordingKind::workMeeting, true},
        AudienceCase{"whatIfInMeeting", u"What if the launch slips?"_s, RecordingKind::workMeeting, false},
        AudienceCase{"whatIfInTalk", u"What if the launch slips?"_s, RecordingKind::talk, true},
        AudienceCase{"whatIfInLecture", u"What if the launch slips?"_s, RecordingKind::lecture, true},
        AudienceCase{"whatIfUnknownKind", u"What if the launch slips?"_s, std::nullopt, false},
        AudienceCase{"spanishAccentsAndPunctuation", u"¿Cuántos de ustedes conocen Xcode?"_s, std::nullopt, true},
        AudienceCase{"raiseHands", u"Raise your hand if you agree"_s, RecordingKind::interview, true},
        AudienceCase{"whoHereWordBoundary", u"Somewho here?"_s, RecordingKind::workMeeting, false},
        AudienceCase{"portuguese", u"Quem aqui já usou?"_s, RecordingKind::oneOnOne, true},
        AudienceCase{"french", u"Combien d'entre vous ?"_s, RecordingKind::workMeeting, true},
        AudienceCase{"german", u"Hand hoch, wer mitmacht"_s, RecordingKind::workMeeting, true},
        AudienceCase{"presentationAnchoredAtStart", u"¿Quiénes usan Swift?"_s, RecordingKind::talk, true},
        AudienceCase{"presentationPatternNotAtStart", u"Saber quiénes usan Swift"_s, RecordingKind::talk, false},
        AudienceCase{"ustedesInTalk", u"¿Qué opinan ustedes del plan?"_s, RecordingKind::talk, true},
        AudienceCase{"ustedesInMeeting", u"¿Qué opinan ustedes del plan?"_s, RecordingKind::workMeeting, false},
        AudienceCase{"realOpenQuestion", u"Who owns the migration?"_s, RecordingKind::talk, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListGrounding_OpenQuestions, DropsAudienceQuestionsThenDeduplicates)
{
    const QStringList questions{u"How many of you use Swift?"_s, u"What if the launch slips?"_s,
                                u"Who owns the migration?"_s, u"who owns the migration"_s};
    EXPECT_EQ(TranscriptGrounding::openQuestions(questions, RecordingKind::workMeeting),
              (QStringList{u"What if the launch slips?"_s, u"Who owns the migration?"_s}));
    EXPECT_EQ(TranscriptGrounding::openQuestions(questions, RecordingKind::lecture),
              (QStringList{u"Who owns the migration?"_s}));
}

TEST(ListGrounding_ValidRisks, DropsQuestions)
{
    const QStringList risks{u"Could the vendor be late?"_s, u"¿Y si el proveedor se retrasa"_s,
                            u"The vendor may be late"_s, u"An open question about hiring"_s, u"  "_s};
    EXPECT_EQ(TranscriptGrounding::validRisks(risks),
              (QStringList{u"The vendor may be late"_s, u"An open question about hiring"_s}));
}

TEST(ListGrounding_CompleteKeyIdeas, DropsCutOffIdeas)
{
    const QStringList ideas{u"and then the model"_s, u"Models run on device"_s, u"Latency matters…"_s};
    EXPECT_EQ(TranscriptGrounding::completeKeyIdeas(ideas), (QStringList{u"Models run on device"_s}));
}

struct TakeawayCase {
    const char* name;
    QString item;
    std::optional<RecordingKind> kind;
    bool kept;
};

class ActionableTakeawaysTest : public ::testing::TestWithParam<TakeawayCase> {};

TEST_P(ActionableTakeawaysTest, ActionableTakeaways_DropsPollsOfTheAudience)
{
    const QStringList kept = TranscriptGrounding::actionableTakeaways({GetParam().item}, GetParam().kind);
    EXPECT_EQ(!kept.isEmpty(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionableTakeawaysTest,
    ::testing::Values(
        TakeawayCase{"pollInLecture", u"Ask the audience how many use Swift"_s, RecordingKind::lecture, false},
        TakeawayCase{"spanishPollInTalk", u"Preguntar al público quiénes programan"_s, RecordingKind::talk, false},
        TakeawayCase{"pollInMeetingIsNoAudienceQuestion", u"Find out who owns the budget"_s,
                     RecordingKind::workMeeting, true},
        TakeawayCase{"pollOfWhoHereInMeeting", u"Ask the audience who here uses Swift"_s, RecordingKind::workMeeting,
                     false},
        TakeawayCase{"audienceQuestionWithoutPoll", u"Count how many of you attend"_s, RecordingKind::workMeeting, false},
        TakeawayCase{"plainAction", u"Try the new profiler"_s, RecordingKind::lecture, true},
        TakeawayCase{"truncated", u"try the new profiler"_s, RecordingKind::workMeeting, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListGrounding_GroundedLists, EachListThroughItsFilter)
{
    // Given insights and takeaways with one item for every filter to drop
    const InsightsDTO insights{{u"How many of you use Swift?"_s, u"Who owns QA?"_s},
                               {u"Will it ship?"_s, u"Shipping may slip"_s},
                               {u"Ana"_s, u"ana"_s, u"luis"_s}};
    const TakeawaysDTO takeaways{{u"and more"_s, u"Profile first"_s},
                                 {u"Ask the audience how many use Swift"_s, u"Use Instruments"_s},
                                 {u"the docs"_s, u"The docs"_s}};

    // Then each list keeps what its filter lets through
    const InsightsDTO grounded = TranscriptGrounding::groundedInsights(insights, RecordingKind::talk);
    EXPECT_EQ(grounded.questions, QStringList{u"Who owns QA?"_s});
    EXPECT_EQ(grounded.risks, QStringList{u"Shipping may slip"_s});
    EXPECT_EQ(grounded.peopleMentioned, (QStringList{u"Ana"_s, u"luis"_s}));
    EXPECT_EQ(TranscriptGrounding::groundedTakeaways(takeaways, RecordingKind::talk),
              (TakeawaysDTO{{u"Profile first"_s}, {u"Use Instruments"_s}, {u"the docs"_s}}));
}

} // namespace
} // namespace tessaro
