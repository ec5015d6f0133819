#include "store/Meeting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class MeetingSpeakersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        meeting = std::make_shared<Meeting>();
        meeting->updatedAt = kPast;
    }

    void addSegment(qint64 index, double start, double end, Speaker speaker = Speaker::unknown)
    {
        meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
            QUuid::createUuid(), u"text"_s, start, end, speaker, index, false));
    }

    SpeakerSuggestion suggestion(const QString& name) { return {QUuid::createUuid(), name, 0.9}; }

    const QDateTime kPast = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    std::shared_ptr<Meeting> meeting;
};

TEST_F(MeetingSpeakersTest, Names_ReadOnlyIntegerKeys)
{
    struct Case {
        const char* name;
        QString storage;
        std::map<qint64, QString> expected;
    };
    const Case cases[] = {
        {"empty", u""_s, {}},
        {"not JSON", u"not json"_s, {}},
        {"mixed keys", uR"({"2":"Ana","x":"Bob","":"Cy"," 3":"Di"})"_s, {{2, u"Ana"_s}}},
        {"signed keys", uR"({"-4":"Neg","+7":"Pos"})"_s, {{-4, u"Neg"_s}, {7, u"Pos"_s}}},
        {"non-text value", uR"({"1":"Ana","2":3})"_s, {}},
        {"too large", uR"({"99999999999999999999":"Big"})"_s, {}},
        {"final line feed", uR"({"4\n":"Eve","5":"Fay"})"_s, {{5, u"Fay"_s}}},
        {"inner line feed", uR"({"4\n5":"Eve","\n6":"Gus"})"_s, {}},
    };
    for (const Case& c : cases) {
        meeting->speakerNamesStorage = c.storage;
        EXPECT_EQ(meeting->speakerNames(), c.expected) << c.name;
    }
}

TEST_F(MeetingSpeakersTest, Names_WritingTrimsAndDropsBlankNames)
{
    meeting->setSpeakerNames({{1, u" Ana "_s}, {2, u"   "_s}});
    EXPECT_EQ(meeting->speakerNames(), (std::map<qint64, QString>{{1, u"Ana"_s}}));

    meeting->setSpeakerNames({{2, u"  "_s}});
    EXPECT_EQ(meeting->speakerNamesStorage, u""_s);
    EXPECT_EQ(meeting->updatedAt, kPast);
}

TEST_F(MeetingSpeakersTest, Suggestions_KeepPositiveIndicesAndFailWhole)
{
    meeting->setSpeakerSuggestions({{0, suggestion(u"Z"_s)}, {1, suggestion(u"Ana"_s)}, {-4, suggestion(u"N"_s)}});
    ASSERT_EQ(meeting->speakerSuggestions().size(), 1u);
    EXPECT_EQ(meeting->speakerSuggestions().at(1).name, u"Ana"_s);

    meeting->speakerSuggestionsStorage = uR"({"1":{"profileId":"not-a-uuid","name":"A","score":1}})"_s;
    EXPECT_TRUE(meeting->speakerSuggestions().empty());
    meeting->speakerSuggestionsStorage = uR"({"1":{"name":"A","score":1}})"_s;
    EXPECT_TRUE(meeting->speakerSuggestions().empty());
}

TEST_F(MeetingSpeakersTest, SetSpeakerName_TrimsClearsTheMarkAndTheSuggestion)
{
    meeting->meSpeakerIndex = 2;
    meeting->setSpeakerSuggestions({{2, suggestion(u"Ana"_s)}});

    meeting->setSpeakerName(u"  Luis  "_s, 2);

    EXPECT_EQ(meeting->speakerNames().at(2), u"Luis"_s);
    EXPECT_EQ(meeting->meSpeakerIndex, 0);
    EXPECT_TRUE(meeting->speakerSuggestions().empty());
    EXPECT_GT(meeting->updatedAt, kPast);
}

TEST_F(MeetingSpeakersTest, SetSpeakerName_BlankRemovesTheNameOnly)
{
    meeting->setSpeakerNames({{2, u"Luis"_s}});
    meeting->setSpeakerSuggestions({{2, suggestion(u"Ana"_s)}});
    meeting->meSpeakerIndex = 3;

    meeting->setSpeakerName(u"   "_s, 2);

    EXPECT_TRUE(meeting->speakerNames().empty());
    EXPECT_EQ(meeting->speakerSuggestions().size(), 1u);
    EXPECT_EQ(meeting->meSpeakerIndex, 3);
    EXPECT_GT(meeting->updatedAt, kPast);
}

TEST_F(MeetingSpeakersTest, IndexZero_ChangesNothing)
{
    meeting->setSpeakerName(u"Ana"_s, 0);
    meeting->markSpeakerAsMe(0);

    EXPECT_TRUE(meeting->speakerNamesStorage.isEmpty());
    EXPECT_EQ(meeting->meSpeakerIndex, 0);
    EXPECT_EQ(meeting->updatedAt, kPast);
}

TEST_F(MeetingSpeakersTest, MarkSpeakerAsMe_RemovesNameAndSuggestion)
{
    meeting->setSpeakerNames({{2, u"Luis"_s}, {3, u"Ana"_s}});
    meeting->setSpeakerSuggestions({{2, suggestion(u"Luis"_s)}});

    meeting->markSpeakerAsMe(2);

    EXPECT_EQ(meeting->meSpeakerIndex, 2);
    EXPECT_EQ(meeting->speakerNames(), (std::map<qint64, QString>{{3, u"Ana"_s}}));
    EXPECT_TRUE(meeting->speakerSuggestions().empty());
    EXPECT_GT(meeting->updatedAt, kPast);
}

TEST_F(MeetingSpeakersTest, Labels_NameTheUserAndNumberTheRest)
{
    meeting->meSpeakerIndex = 2;
    addSegment(2, 0, 1);
    addSegment(0, 1, 2, Speaker::remote);

    EXPECT_EQ(meeting->speakerName(2), u"You"_s);
    EXPECT_EQ(meeting->speakerDisplayName(2), u"You"_s);
    EXPECT_EQ(meeting->speakerDisplayName(3), u"Speaker 3"_s);
    EXPECT_EQ(meeting->speakerDisplayName(0), u"Speaker"_s);
    EXPECT_FALSE(meeting->speakerName(0));
    EXPECT_EQ(meeting->segmentSpeakerLabel(*meeting->segments()[1]), u"Others"_s);
    const auto dtos = meeting->transcriptDTOs();
    EXPECT_EQ(dtos[0].speakerName, u"You"_s);
    EXPECT_FALSE(dtos[1].speakerName);
}

TEST_F(MeetingSpeakersTest, SpeakerIndices_AreDistinctAndAscending)
{
    for (qint64 index : {3, 1, 3, 0})
        addSegment(index, 0, 1);
    EXPECT_EQ(meeting->speakerIndices(), (std::vector<qint64>{1, 3}));
}

TEST_F(MeetingSpeakersTest, SpeakerIndexAt_FindsTheSegmentOrTheNearestWithinTwoSeconds)
{
    addSegment(1, 10.0, 12.0);
    EXPECT_EQ(meeting->speakerIndex(12.0), 1);
    EXPECT_EQ(meeting->speakerIndex(14.0), 1);
    EXPECT_EQ(meeting->speakerIndex(14.5), 0);

    meeting = std::make_shared<Meeting>();
    addSegment(1, 3.0, 5.0);
    addSegment(2, 7.0, 9.0);
    EXPECT_EQ(meeting->speakerIndex(6.0), 1);
    EXPECT_EQ(std::make_shared<Meeting>()->speakerIndex(1.0), 0);
}

TEST_F(MeetingSpeakersTest, Suggestions_AcceptAndDismiss)
{
    EXPECT_FALSE(meeting->acceptSpeakerSuggestion(4));
    meeting->dismissSpeakerSuggestion(4);
    EXPECT_EQ(meeting->updatedAt, kPast);

    const SpeakerSuggestion ana = suggestion(u"Ana"_s);
    meeting->setSpeakerSuggestions({{1, ana}, {2, suggestion(u"Luis"_s)}});
    EXPECT_EQ(meeting->acceptSpeakerSuggestion(1), ana);
    EXPECT_EQ(meeting->speakerNames().at(1), u"Ana"_s);

    meeting->updatedAt = kPast;
    meeting->dismissSpeakerSuggestion(2);
    EXPECT_TRUE(meeting->speakerSuggestions().empty());
    EXPECT_GT(meeting->updatedAt, kPast);
}

TEST_F(MeetingSpeakersTest, PendingSuggestions_OnlyForUnnamedSpeakersInTheTranscript)
{
    meeting->setSpeakerSuggestions({{1, suggestion(u"A"_s)}, {2, suggestion(u"B"_s)}, {3, suggestion(u"C"_s)}});
    EXPECT_TRUE(meeting->pendingSpeakerSuggestions().empty());

    addSegment(2, 0, 1);
    addSegment(1, 1, 2);
    meeting->setSpeakerNames({{2, u"Bea"_s}});

    const auto pending = meeting->pendingSpeakerSuggestions();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].first, 1);
}

TEST_F(MeetingSpeakersTest, TranscriptViews_HideTheMarkWhenTheUserHasOwnSegments)
{
    meeting->meSpeakerIndex = 2;
    addSegment(2, 0, 1);
    EXPECT_TRUE(meeting->showsSpeakerAsYou(2));
    EXPECT_EQ(meeting->transcriptSpeakerName(2), u"You"_s);
    EXPECT_FALSE(meeting->canMarkSpeakerAsMe(2));
    EXPECT_TRUE(meeting->canMarkSpeakerAsMe(3));

    addSegment(0, 1, 2, Speaker::me);
    EXPECT_TRUE(meeting->hasMeSegments());
    EXPECT_FALSE(meeting->showsSpeakerAsYou(2));
    EXPECT_EQ(meeting->transcriptSpeakerName(2), u"Speaker 2"_s);
    EXPECT_FALSE(meeting->canMarkSpeakerAsMe(3));

    meeting->setSpeakerNames({{2, u" Ana "_s}});
    EXPECT_EQ(meeting->transcriptSpeakerName(2), u"Ana"_s);
    EXPECT_FALSE(meeting->showsSpeakerAsYou(0));
    EXPECT_EQ(meeting->transcriptSpeakerName(0), u"Speaker"_s);
}

} // namespace
} // namespace tessaro
