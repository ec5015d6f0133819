#include "ai/DeliverableRecords.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

TEST(DeliverableRecordsTest, TimelineEntry_WithoutDetail_HasNoDetailKey)
{
    const TimelineEntryDTO entry{u"1:02"_s, u"Start"_s, TimelineEntryKind::question, std::nullopt};
    const QJsonObject json = entry.toJson();
    EXPECT_FALSE(json.contains(u"detail"_s));
    EXPECT_EQ(json.value(u"kind"_s).toString(), u"question"_s);
    const auto read = TimelineEntryDTO::fromJson(object(R"({"timeText":"1:02","label":"Start","kind":"task"})"));
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->detail.has_value());
    EXPECT_EQ(read->kind, TimelineEntryKind::task);
}

struct ReadRow {
    const char* name;
    const char* json;
    std::function<bool(const QJsonObject&)> reads;
    bool valid;
};

template <class Record>
std::function<bool(const QJsonObject&)> reader()
{
    return [](const QJsonObject& json) { return Record::fromJson(json).has_value(); };
}

class DeliverableReadTest : public ::testing::TestWithParam<ReadRow> {};

TEST_P(DeliverableReadTest, FromJson_RequiredKeysAndTypes)
{
    EXPECT_EQ(GetParam().reads(object(GetParam().json)), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, DeliverableReadTest,
    ::testing::Values(
        ReadRow{"insightsComplete", R"({"questions":[],"risks":["r"],"peopleMentioned":[]})", reader<InsightsDTO>(), true},
        ReadRow{"insightsWithoutRisks", R"({"questions":[],"peopleMentioned":[]})", reader<InsightsDTO>(), false},
        ReadRow{"takeawaysWithoutResources", R"({"keyIdeas":[],"toApply":[]})", reader<TakeawaysDTO>(), false},
        ReadRow{"actionItemBadPriority", R"({"text":"a","priority":"urgent"})", reader<ActionItemDTO>(), false},
        ReadRow{"actionItemNullAssignee", R"({"text":"a","assignee":null,"priority":"low"})", reader<ActionItemDTO>(), true},
        ReadRow{"actionItemNumberAssignee", R"({"text":"a","assignee":3,"priority":"low"})", reader<ActionItemDTO>(), false},
        ReadRow{"followUpKind", R"({"text":"a","kind":"nextMeeting"})", reader<FollowUpDTO>(), true},
        ReadRow{"minutesBadTopic", R"({"title":"t","participants":[],"topics":[{"title":1,"points":[]}],"decisionsText":[]})",
                reader<MinutesDTO>(), false},
        ReadRow{"bulletsNotStrings", R"({"tldr":"t","bullets":[1]})", reader<SummaryDTO>(), false},
        ReadRow{"momentOffsetsNotNumbers", R"({"offsets":["1"],"title":"t","said":"s","why":"w"})",
                reader<MarkedMomentExplanationDTO>(), false},
        ReadRow{"chunkNotesWithoutTimeline",
                R"({"topics":[],"decisions":[],"actionItems":[],"followUps":[],"openQuestions":[],"risks":[],)"
                R"("peopleMentioned":[],"keyPoints":[],"quotes":[]})",
                reader<ChunkNotesDTO>(), false},
        ReadRow{"chunkNotesComplete",
                R"({"topics":[{"title":"t","points":[]}],"decisions":[],"actionItems":[],"followUps":[],"openQuestions":[],)"
                R"("risks":[],"peopleMentioned":[],"keyPoints":[],"quotes":[],"timeline":[],"extra":true})",
                reader<ChunkNotesDTO>(), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeliverableRecordsTest, Minutes_NotesAbsentOrEmpty_RoundTrip)
{
    const MinutesDTO withoutNotes{u"T"_s, {u"Ana"_s}, {TopicDTO{u"A"_s, {u"p"_s}}}, {u"d"_s}, std::nullopt};
    const auto back = MinutesDTO::fromJson(withoutNotes.toJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->notes.has_value());
    EXPECT_FALSE(withoutNotes.toJson().contains(u"notes"_s));
    EXPECT_EQ(back->topics.front().points, QStringList{u"p"_s});

    const MinutesDTO emptyNotes{u"T"_s, {}, {}, {}, QString()};
    EXPECT_EQ(emptyNotes.toJson().value(u"notes"_s), QJsonValue(QString()));
    EXPECT_EQ(MinutesDTO::fromJson(emptyNotes.toJson())->notes, QString());
}

TEST(DeliverableRecordsTest, MarkedMoment_OffsetsKeepTheirFraction)
{
    const MarkedMomentExplanationDTO moment{{12.5, 30}, u"t"_s, u"s"_s, u"w"_s};
    const QByteArray json = QJsonDocument(moment.toJson()).toJson(QJsonDocument::Compact);
    EXPECT_TRUE(json.contains("12.5"));
    const auto back = MarkedMomentExplanationDTO::fromJson(moment.toJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, moment);
    EXPECT_NE(*back, (MarkedMomentExplanationDTO{{12.5, 30}, u"t"_s, u"s"_s, u"other"_s}));
}

TEST(DeliverableRecordsTest, ChunkNotes_EmptyListsAreWrittenAsEmptyArrays)
{
    const ChunkNotesDTO notes;
    const QJsonObject json = notes.toJson();
    EXPECT_EQ(json.size(), 10);
    for (const char* key : {"decisions", "actionItems", "quotes", "timeline", "topics"})
        EXPECT_EQ(json.value(QLatin1String(key)), QJsonValue(QJsonArray())) << key;
    EXPECT_TRUE(ChunkNotesDTO::fromJson(json).has_value());
}

TEST(DeliverableRecordsTest, ChunkPartLabel_NamesTheChunkOfTheCount)
{
    EXPECT_EQ(chunkPartLabel(3, 7), u"chunk 3/7"_s);
}

DeliverableFailure failure(const char* part, bool recovered)
{
    return DeliverableFailure{QString::fromLatin1(part), AIProcessingError::generationFailed(u"x"_s), recovered,
                              std::nullopt};
}

struct PrimaryRow {
    const char* name;
    std::vector<DeliverableFailure> failures;
    std::optional<QString> primary;
};

class PrimaryFailureTest : public ::testing::TestWithParam<PrimaryRow> {};

TEST_P(PrimaryFailureTest, PrimaryFailure_PrefersAPartOverAChunk)
{
    GeneratedDeliverables deliverables;
    deliverables.failures = GetParam().failures;
    const auto primary = deliverables.primaryFailure();
    EXPECT_EQ(primary ? std::optional(primary->part) : std::nullopt, GetParam().primary);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PrimaryFailureTest,
    ::testing::Values(
        PrimaryRow{"partAfterChunk",
                   {failure("chunk 2/5", false), failure("summary", true), failure("minutes", false)},
                   u"minutes"_s},
        PrimaryRow{"onlyChunks", {failure("chunk 2/5", false), failure("chunk 4/5", false)}, u"chunk 2/5"_s},
        PrimaryRow{"onlyRecovered", {failure("retry summary", true), failure("minutes", true)}, std::nullopt},
        PrimaryRow{"noSpaceIsNoChunk", {failure("chunk 1/2", false), failure("chunky", false)}, u"chunky"_s},
        PrimaryRow{"none", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
