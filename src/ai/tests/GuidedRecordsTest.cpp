#include "ai/GuidedRecords.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

GeneratedContent parse(const char* json)
{
    auto content = GeneratedContent::fromJsonText(QByteArray(json));
    EXPECT_TRUE(content.has_value()) << json;
    return content.value_or(GeneratedContent());
}

QStringList propertyNames(const GeneratedContent& content)
{
    QStringList names;
    for (const auto& [name, value] : *content.properties())
        names.append(name);
    return names;
}

// Schemas

struct PropertyRow {
    const char* name;
    std::shared_ptr<const GenerationSchema> schema;
    QStringList properties;
    QStringList optional;
};

class GuidedSchemaTest : public ::testing::TestWithParam<PropertyRow> {};

TEST_P(GuidedSchemaTest, GenerationSchema_ListsPropertiesInDeclarationOrder)
{
    const auto& row = GetParam();
    QStringList names;
    QStringList optional;
    for (const auto& property : row.schema->properties) {
        names.append(property.name);
        if (property.optional)
            optional.append(property.name);
        EXPECT_FALSE(property.description.isEmpty()) << qPrintable(property.name);
    }
    EXPECT_EQ(row.schema->kind, GenerationSchema::Kind::object);
    EXPECT_EQ(row.schema->typeName, QString::fromLatin1(row.name));
    EXPECT_EQ(names, row.properties);
    EXPECT_EQ(optional, row.optional);
    EXPECT_FALSE(row.schema->properties.front().optional) << "the grammar needs a required first property";
}

INSTANTIATE_TEST_SUITE_P(
    Records, GuidedSchemaTest,
    ::testing::Values(
        PropertyRow{"GenSummary", generationSchema<GenSummary>(), {u"tldr"_s, u"bullets"_s}, {}},
        PropertyRow{"GenTopic", generationSchema<GenTopic>(), {u"title"_s, u"points"_s}, {}},
        PropertyRow{"GenMinutes", generationSchema<GenMinutes>(),
                    {u"title"_s, u"participants"_s, u"topics"_s, u"decisions"_s, u"notes"_s}, {u"notes"_s}},
        PropertyRow{"GenActionItem", generationSchema<GenActionItem>(),
                    {u"text"_s, u"assignee"_s, u"dueDate"_s, u"priority"_s}, {u"assignee"_s, u"dueDate"_s}},
        PropertyRow{"GenActionItems", generationSchema<GenActionItems>(), {u"items"_s}, {}},
        PropertyRow{"GenDecision", generationSchema<GenDecision>(), {u"statement"_s, u"rationale"_s, u"owner"_s},
                    {u"rationale"_s, u"owner"_s}},
        PropertyRow{"GenDecisions", generationSchema<GenDecisions>(), {u"decisions"_s}, {}},
        PropertyRow{"GenInsights", generationSchema<GenInsights>(), {u"questions"_s, u"risks"_s, u"peopleMentioned"_s}, {}},
        PropertyRow{"GenFollowUp", generationSchema<GenFollowUp>(), {u"text"_s, u"date"_s, u"owner"_s, u"kind"_s},
                    {u"date"_s, u"owner"_s}},
        PropertyRow{"GenFollowUps", generationSchema<GenFollowUps>(), {u"items"_s}, {}},
        PropertyRow{"GenQuote", generationSchema<GenQuote>(), {u"text"_s, u"speaker"_s}, {u"speaker"_s}},
        PropertyRow{"GenQuotes", generationSchema<GenQuotes>(), {u"quotes"_s}, {}},
        PropertyRow{"GenTimelineEntry", generationSchema<GenTimelineEntry>(), {u"time"_s, u"label"_s, u"kind"_s}, {}},
        PropertyRow{"GenChapter", generationSchema<GenChapter>(), {u"time"_s, u"title"_s, u"summary"_s}, {}},
        PropertyRow{"GenChapters", generationSchema<GenChapters>(), {u"chapters"_s}, {}},
        PropertyRow{"GenRecordingClassification", generationSchema<GenRecordingClassification>(), {u"kind"_s}, {}},
        PropertyRow{"GenQuestionCheck", generationSchema<GenQuestionCheck>(), {u"answer"_s, u"status"_s}, {}},
        PropertyRow{"GenTakeaways", generationSchema<GenTakeaways>(), {u"keyIdeas"_s, u"toApply"_s, u"resources"_s}, {}},
        PropertyRow{"GenMomentExplanation", generationSchema<GenMomentExplanation>(),
                    {u"id"_s, u"title"_s, u"said"_s, u"why"_s}, {}},
        PropertyRow{"GenMomentExplanations", generationSchema<GenMomentExplanations>(), {u"moments"_s}, {}},
        PropertyRow{"GenKeyPoints", generationSchema<GenKeyPoints>(), {u"points"_s}, {}},
        PropertyRow{"GenTitle", generationSchema<GenTitle>(), {u"title"_s}, {}},
        PropertyRow{"GenChunkNotes", generationSchema<GenChunkNotes>(),
                    {u"topics"_s, u"decisions"_s, u"actionItems"_s, u"followUps"_s, u"openQuestions"_s, u"risks"_s,
                     u"peopleMentioned"_s, u"keyPoints"_s, u"quotes"_s, u"timeline"_s},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountRow {
    const char* name;
    std::shared_ptr<const GenerationSchema> schema;
    const char* property;
    std::vector<GenerationGuide> guides;
};

class GuidedCountTest : public ::testing::TestWithParam<CountRow> {};

TEST_P(GuidedCountTest, GenerationSchema_CountGuides)
{
    const auto& row = GetParam();
    const auto* property = row.schema->property(QString::fromLatin1(row.property));
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->guides, row.guides);
}

using G = GenerationGuide;
INSTANTIATE_TEST_SUITE_P(
    Lists, GuidedCountTest,
    ::testing::Values(
        CountRow{"summaryBullets", generationSchema<GenSummary>(), "bullets", {G::minimumCount(3), G::maximumCount(8)}},
        CountRow{"keyPointsMinimumIsThree", generationSchema<GenKeyPoints>(), "points",
                 {G::minimumCount(3), G::maximumCount(8)}},
        CountRow{"topicPoints", generationSchema<GenTopic>(), "points", {G::maximumCount(5)}},
        CountRow{"minutesTopics", generationSchema<GenMinutes>(), "topics", {G::maximumCount(8)}},
        CountRow{"actionItemsUnbounded", generationSchema<GenActionItems>(), "items", {}},
        CountRow{"decisionsUnbounded", generationSchema<GenDecisions>(), "decisions", {}},
        CountRow{"followUpsAtMostTen", generationSchema<GenFollowUps>(), "items", {G::maximumCount(10)}},
        CountRow{"quotesAtMostFive", generationSchema<GenQuotes>(), "quotes", {G::maximumCount(5)}},
        CountRow{"chaptersAtMostTwelve", generationSchema<GenChapters>(), "chapters", {G::maximumCount(12)}},
        CountRow{"momentsAtMostTwentyFour", generationSchema<GenMomentExplanations>(), "moments", {G::maximumCount(24)}},
        CountRow{"takeawayResources", generationSchema<GenTakeaways>(), "resources", {G::maximumCount(12)}},
        CountRow{"chunkPeople", generationSchema<GenChunkNotes>(), "peopleMentioned", {G::maximumCount(6)}},
        CountRow{"chunkQuotes", generationSchema<GenChunkNotes>(), "quotes", {G::maximumCount(2)}},
        CountRow{"chunkTimeline", generationSchema<GenChunkNotes>(), "timeline", {G::maximumCount(6)}},
        CountRow{"chunkTopicsUnbounded", generationSchema<GenChunkNotes>(), "topics", {}},
        CountRow{"chunkKeyPointsUnbounded", generationSchema<GenChunkNotes>(), "keyPoints", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuidedRecordsTest, GenerationSchema_FieldGuidesAreKeptExactly)
{
    const auto summary = generationSchema<GenSummary>();
    EXPECT_EQ(summary->property(u"tldr")->description, u"Executive summary of the meeting in 3 to 5 sentences."_s);
    const auto followUp = generationSchema<GenFollowUp>();
    EXPECT_EQ(followUp->property(u"kind")->description,
              u"nextMeeting for a scheduled next meeting, deadline for a due date, followUp otherwise."_s);
    const auto minutes = generationSchema<GenMinutes>();
    EXPECT_EQ(minutes->property(u"notes")->description,
              u"Only something important that the topics do not already cover. Omit it otherwise."_s);
}

TEST(GuidedRecordsTest, GenerationSchema_EnumerationsListTheirChoicesInOrder)
{
    const auto item = generationSchema<GenActionItem>();
    const auto& priority = *item->property(u"priority")->type;
    EXPECT_EQ(priority.kind, GenerationSchema::Kind::enumeration);
    EXPECT_EQ(priority.typeName, u"GenPriority"_s);
    EXPECT_EQ(priority.choices, (QStringList{u"low"_s, u"medium"_s, u"high"_s}));
    EXPECT_EQ(generationSchema<GenRecordingKind>()->choices,
              (QStringList{u"workMeeting"_s, u"talk"_s, u"interview"_s, u"lecture"_s, u"oneOnOne"_s}));
    EXPECT_EQ(generationSchema<GenTimelineKind>()->choices,
              (QStringList{u"topic"_s, u"decision"_s, u"task"_s, u"followUp"_s, u"question"_s}));
    EXPECT_EQ(generationSchema<GenQuestionStatus>()->choices,
              (QStringList{u"answered"_s, u"rhetorical"_s, u"open"_s}));
    EXPECT_EQ(generationSchema<GenFollowUpKind>()->choices,
              (QStringList{u"followUp"_s, u"nextMeeting"_s, u"deadline"_s}));
}

struct TimeRow {
    const char* text;
    bool fits;
};

class TimePatternTest : public ::testing::TestWithParam<TimeRow> {};

TEST_P(TimePatternTest, TimeGuide_AcceptsTheTimesOfTheTranscript)
{
    for (const auto& schema : {generationSchema<GenTimelineEntry>(), generationSchema<GenChapter>()}) {
        const auto& guides = schema->property(u"time")->guides;
        ASSERT_EQ(guides.size(), 1u);
        ASSERT_EQ(guides.front().kind, GenerationGuide::Kind::pattern);
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(guides.front().pattern));
        EXPECT_EQ(pattern.match(QString::fromLatin1(GetParam().text)).hasMatch(), GetParam().fits);
    }
}

INSTANTIATE_TEST_SUITE_P(Times, TimePatternTest,
                         ::testing::Values(TimeRow{"7:05", true}, TimeRow{"07:05", true}, TimeRow{"1:07:05", true},
                                           TimeRow{"4:07", true}, TimeRow{"7.05", false}, TimeRow{"07:05:0", false},
                                           TimeRow{"407", false}, TimeRow{"4:7", false}));

// Conversion to content

TEST(GuidedRecordsTest, GeneratedContent_MinutesWithoutNotes_HasFourPropertiesInOrder)
{
    // Given
    const GenMinutes minutes{u"Weekly"_s, {u"Ana"_s}, {GenTopic{u"Budget"_s, {u"Cut travel"_s}}}, {}, std::nullopt};

    // When
    const GeneratedContent content = generatedContent(minutes);

    // Then
    EXPECT_EQ(propertyNames(content), (QStringList{u"title"_s, u"participants"_s, u"topics"_s, u"decisions"_s}));
    EXPECT_EQ(*content.property(u"decisions")->elements(), GeneratedContent::Elements{});
    const auto back = decodeGenerated<GenMinutes>(content);
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->notes.has_value());
    EXPECT_EQ(back->topics.front().points, QStringList{u"Cut travel"_s});
}

TEST(GuidedRecordsTest, GeneratedContent_ActionItemWithoutOptionals_HasTextAndPriorityOnly)
{
    const GenActionItem item{u"Send the report"_s, std::nullopt, std::nullopt, GenPriority::high};
    const GeneratedContent content = generatedContent(item);
    EXPECT_EQ(content.jsonText(), QByteArray(R"({"text":"Send the report","priority":"high"})"));
}

TEST(GuidedRecordsTest, GeneratedContent_MomentExplanation_WritesIdAsAWholeNumberFirst)
{
    const GenMomentExplanation moment{4, u"Budget"_s, u"We cut it."_s, u"You asked."_s};
    EXPECT_EQ(generatedContent(moment).jsonText(),
              QByteArray(R"({"id":4,"title":"Budget","said":"We cut it.","why":"You asked."})"));
}

// Decoding

struct DecodeRow {
    const char* name;
    const char* json;
    std::function<std::optional<QString>(const GeneratedContent&)> decode; // the error, or none
    std::optional<QString> error;
};

template <class T>
std::function<std::optional<QString>(const GeneratedContent&)> decoder()
{
    return [](const GeneratedContent& content) -> std::optional<QString> {
        const auto value = decodeGenerated<T>(content);
        if (value)
            return std::nullopt;
        return value.error().message;
    };
}

class GuidedDecodeTest : public ::testing::TestWithParam<DecodeRow> {};

TEST_P(GuidedDecodeTest, DecodeGenerated_FailsWithTheExactError)
{
    EXPECT_EQ(GetParam().decode(parse(GetParam().json)), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, GuidedDecodeTest,
    ::testing::Values(
        DecodeRow{"priorityCapitalised", R"({"text":"a","priority":"Medium"})", decoder<GenActionItem>(),
                  u"Unexpected value \"Medium\" for GenPriority"_s},
        DecodeRow{"priorityLeadingBlank", R"({"text":"a","priority":" high"})", decoder<GenActionItem>(),
                  u"Unexpected value \" high\" for GenPriority"_s},
        DecodeRow{"priorityExact", R"({"text":"a","priority":"medium"})", decoder<GenActionItem>(), std::nullopt},
        DecodeRow{"priorityMissing", R"({"text":"a"})", decoder<GenActionItem>(),
                  u"Missing required property \"priority\" of GenActionItem"_s},
        DecodeRow{"optionalNull", R"({"text":"a","assignee":null,"priority":"low"})", decoder<GenActionItem>(),
                  std::nullopt},
        DecodeRow{"questionStatusUnanswered", R"({"answer":"","status":"unanswered"})", decoder<GenQuestionCheck>(),
                  u"Unexpected value \"unanswered\" for GenQuestionStatus"_s},
        DecodeRow{"emptyAnswerIsValid", R"({"answer":"","status":"open"})", decoder<GenQuestionCheck>(), std::nullopt},
        DecodeRow{"followUpKindInList", R"({"items":[{"text":"a","kind":"followUp"},{"text":"b","kind":"meeting"}]})",
                  decoder<GenFollowUps>(), u"Unexpected value \"meeting\" for GenFollowUpKind"_s},
        DecodeRow{"summaryWithoutTldr", R"({"bullets":["a","b","c"]})", decoder<GenSummary>(),
                  u"Missing required property \"tldr\" of GenSummary"_s},
        DecodeRow{"summaryTwoBulletsDecodes", R"({"tldr":"t","bullets":["a","b"]})", decoder<GenSummary>(),
                  std::nullopt},
        DecodeRow{"bulletsNotAList", R"({"tldr":"t","bullets":"a"})", decoder<GenSummary>(),
                  u"Expected array for \"bullets\" of GenSummary, found string"_s},
        DecodeRow{"bulletOfWrongKind", R"({"tldr":"t","bullets":["a",2]})", decoder<GenSummary>(),
                  u"Expected string for \"bullets\" of GenSummary, found integer"_s},
        DecodeRow{"momentIdNotWhole", R"({"moments":[{"id":1.5,"title":"t","said":"s","why":"w"}]})",
                  decoder<GenMomentExplanations>(), u"Expected integer for \"id\" of GenMomentExplanation, found number"_s},
        DecodeRow{"notAnObject", R"(["tldr"])", decoder<GenSummary>(), u"Expected object for GenSummary, found array"_s},
        DecodeRow{"chunkNotesWithoutTimeline",
                  R"({"topics":[],"decisions":[],"actionItems":[],"followUps":[],"openQuestions":[],"risks":[],)"
                  R"("peopleMentioned":[],"keyPoints":[],"quotes":[]})",
                  decoder<GenChunkNotes>(), u"Missing required property \"timeline\" of GenChunkNotes"_s},
        DecodeRow{"chunkTimelineKind",
                  R"({"topics":[],"decisions":[],"actionItems":[],"followUps":[],"openQuestions":[],"risks":[],)"
                  R"("peopleMentioned":[],"keyPoints":[],"quotes":[],"timeline":[{"time":"1:00","label":"a","kind":"Topic"}]})",
                  decoder<GenChunkNotes>(), u"Unexpected value \"Topic\" for GenTimelineKind"_s},
        DecodeRow{"elevenFollowUpsDecode",
                  R"({"items":[{"text":"a","kind":"deadline"},{"text":"a","kind":"deadline"},{"text":"a","kind":"deadline"},)"
                  R"({"text":"a","kind":"deadline"},{"text":"a","kind":"deadline"},{"text":"a","kind":"deadline"},)"
                  R"({"text":"a","kind":"deadline"},{"text":"a","kind":"deadline"},{"text":"a","kind":"deadline"},)"
                  R"({"text":"a","kind":"deadline"},{"text":"a","kind":"deadline"}]})",
                  decoder<GenFollowUps>(), std::nullopt},
        DecodeRow{"timeOutsideThePatternDecodes", R"({"time":"7.05","label":"a","kind":"task"})",
                  decoder<GenTimelineEntry>(), std::nullopt},
        DecodeRow{"otherMembersIgnored", R"({"title":"t","extra":1})", decoder<GenTitle>(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuidedRecordsTest, DecodeGenerated_FirstFailingPropertyEndsDecoding)
{
    // Both the text and the priority are wrong: the text comes first in declaration order.
    const auto item = decodeGenerated<GenActionItem>(parse(R"({"text":3,"priority":"urgent"})"));
    ASSERT_FALSE(item.has_value());
    EXPECT_EQ(item.error().message, u"Expected string for \"text\" of GenActionItem, found integer"_s);
}

TEST(GuidedRecordsTest, DecodeGenerated_TextsAreNeitherTrimmedNorDefaulted)
{
    const auto summary = decodeGenerated<GenSummary>(parse(R"({"tldr":"  spaced  ","bullets":[]})"));
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->tldr, u"  spaced  "_s);
    EXPECT_TRUE(summary->bullets.isEmpty());
}

} // namespace
