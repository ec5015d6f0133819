#include "memory/RelatedMeetings.h"

#include "memory/tests/ProfileTestValues.h"
#include "transcription/tests/doubles/FixedSentenceEmbedder.h"

#include <gtest/gtest.h>

namespace tessaro::MeetingMemory {
namespace {

using namespace Qt::StringLiterals;

using testing::atCosine;
using testing::FixedSentenceEmbedder;
using testing::marchDay;
using testing::numberedTerms;

Profile readyProfile(const QString& uuid, int dayOfMonth, QSet<QString> profileTerms = {}, bool ready = true)
{
    Profile result;
    result.id = QUuid::fromString(uuid);
    result.title = u"Meeting "_s + uuid.left(2);
    result.date = marchDay(dayOfMonth);
    result.languageCode = u"es"_s;
    result.isReady = ready;
    result.terms = std::move(profileTerms);
    return result;
}

TopicProfile namedTopic(const QString& title, QSet<QString> titleTerms,
                        std::optional<EmbeddingVector> vector = std::nullopt)
{
    return {QUuid::createUuid(), title, std::move(titleTerms), {}, std::move(vector)};
}

const QSet<QString> kShared = numberedTerms(u"budget"_s, 10);

class RelatedMeetingsTest : public ::testing::Test {
protected:
    // The shown meeting, on the 10th, with two topics
    Profile shown = [] {
        Profile p = readyProfile(u"50000000-0000-0000-0000-000000000000"_s, 10, kShared);
        p.topics = {namedTopic(u"Budget"_s, {u"budget"_s}), namedTopic(u"Hiring"_s, {u"hiring"_s})};
        return p;
    }();
};

TEST(RelatedMeetings_Candidates, ReadyOthersLatestFirstThenIdText)
{
    // Given profiles in no particular order, one not ready and the shown one among them
    const Profile shown = readyProfile(u"50000000-0000-0000-0000-000000000000"_s, 10);
    const Profile older = readyProfile(u"10000000-0000-0000-0000-000000000000"_s, 1);
    const Profile laterB = readyProfile(u"b0000000-0000-0000-0000-000000000000"_s, 20);
    const Profile laterA = readyProfile(u"a0000000-0000-0000-0000-000000000000"_s, 20);
    const Profile pending = readyProfile(u"c0000000-0000-0000-0000-000000000000"_s, 25, {}, false);

    // When the candidates of the shown meeting are listed
    const auto ids = relatedCandidates(shown.id, {older, shown, laterB, pending, laterA});

    // Then they are the ready others, latest first, equal dates by id text
    EXPECT_EQ(ids, (QList<QUuid>{laterA.id, laterB.id, older.id}));
}

TEST_F(RelatedMeetingsTest, OnlyReadyMeetingHasNothingRelated)
{
    EXPECT_TRUE(relatedMeetings(shown, {shown}, 3).empty());
    EXPECT_TRUE(topicMatches(shown, {shown}).isEmpty());
    EXPECT_TRUE(relatedMeetings(shown, {}, 3).empty());
}

TEST_F(RelatedMeetingsTest, ThresholdLimitAndOrder)
{
    // Given candidates in candidate order (latest first, then id text)
    const Profile sameDayFirst = readyProfile(u"20000000-0000-0000-0000-000000000000"_s, 8, kShared);
    const Profile sameDaySecond = readyProfile(u"30000000-0000-0000-0000-000000000000"_s, 8, kShared);
    const Profile laterEqual = readyProfile(u"40000000-0000-0000-0000-000000000000"_s, 9, kShared);
    // overlap 0.1 and two shared people: exactly 0.35
    Profile borderline = readyProfile(u"60000000-0000-0000-0000-000000000000"_s, 1,
                                 numberedTerms(u"budget"_s, 1) + numberedTerms(u"other"_s, 9));
    Profile shownWithPeople = shown;
    shownWithPeople.people = {u"ana"_s, u"luis"_s};
    borderline.people = {u"ana"_s, u"luis"_s};
    // overlap 0.1 and one shared person: 0.275, left out
    Profile weak = readyProfile(u"70000000-0000-0000-0000-000000000000"_s, 2,
                                numberedTerms(u"budget"_s, 1) + numberedTerms(u"other"_s, 9));
    weak.people = {u"ana"_s};
    const Profile notReady = readyProfile(u"80000000-0000-0000-0000-000000000000"_s, 9, kShared, false);

    const std::vector<Profile> candidates{laterEqual, sameDayFirst, sameDaySecond, notReady, shownWithPeople,
                                          weak, borderline};
    ASSERT_EQ(relatedness(shownWithPeople, borderline, 0), 0.35);

    // When related meetings are asked for without a practical limit
    const auto all = relatedMeetings(shownWithPeople, candidates, 10);

    // Then the meetings at 0.35 or more, equal scores later first, equal dates in candidate order
    std::vector<QUuid> ids;
    for (const auto& related : all)
        ids.push_back(related.id);
    EXPECT_EQ(ids, (std::vector<QUuid>{laterEqual.id, sameDayFirst.id, sameDaySecond.id, borderline.id}));
    EXPECT_EQ(all.front(), (RelatedMeeting{laterEqual.id, laterEqual.title, laterEqual.date, 0.6, {}}));
    EXPECT_EQ(all.back().score, 0.35);

    // And a limit keeps the first ones
    EXPECT_EQ(relatedMeetings(shownWithPeople, candidates, 3).size(), 3u);
    EXPECT_TRUE(relatedMeetings(shownWithPeople, candidates, 0).empty());
}

TEST_F(RelatedMeetingsTest, SharedTopicsAreTheShownMeetingsTitles)
{
    // Given a candidate that discusses budget under another title
    Profile candidate = readyProfile(u"20000000-0000-0000-0000-000000000000"_s, 8, kShared);
    candidate.topics = {namedTopic(u"Presupuesto Q3"_s, {u"budget"_s}), namedTopic(u"Oficina"_s, {u"office"_s})};

    const auto related = relatedMeetings(shown, {candidate}, 3);

    // Then its shared topic carries the shown meeting's title, and adds 0.25 × 0.5 to the terms' 0.6
    ASSERT_EQ(related.size(), 1u);
    EXPECT_EQ(related.front().sharedTopics, QStringList{u"Budget"_s});
    EXPECT_DOUBLE_EQ(related.front().score, 0.725);
}

TEST_F(RelatedMeetingsTest, TopicMatchesOnlyStrictlyEarlierMeetings)
{
    // Given meetings with the budget topic before, on the same date and after the shown one
    auto withBudget = [](const QString& uuid, int dayOfMonth) {
        Profile p = readyProfile(uuid, dayOfMonth);
        p.title = u"Budget on "_s + QString::number(dayOfMonth);
        p.topics = {namedTopic(u"Presupuesto"_s, {u"budget"_s})};
        return p;
    };
    const Profile earlier = withBudget(u"10000000-0000-0000-0000-000000000000"_s, 3);
    const Profile sameDate = withBudget(u"20000000-0000-0000-0000-000000000000"_s, 10);
    const Profile later = withBudget(u"30000000-0000-0000-0000-000000000000"_s, 20);
    Profile notReady = withBudget(u"40000000-0000-0000-0000-000000000000"_s, 5);
    notReady.isReady = false;

    const auto matches = topicMatches(shown, {later, sameDate, notReady, earlier});

    // Then only the earlier ready one matches, keyed by the shown topic, with its meeting's title
    EXPECT_EQ(matches.size(), 1);
    ASSERT_TRUE(matches.contains(shown.topics[0].id));
    EXPECT_EQ(matches.value(shown.topics[0].id), (TopicMatch{earlier.id, u"Budget on 3"_s, earlier.date, 0.7}));
    EXPECT_FALSE(matches.contains(shown.topics[1].id));
}

TEST_F(RelatedMeetingsTest, TopicMatchTiesGoToLaterMeetingThenCandidateOrder)
{
    auto withBudget = [](const QString& uuid, int dayOfMonth, QSet<QString> titleTerms) {
        Profile p = readyProfile(uuid, dayOfMonth);
        p.topics = {namedTopic(u"Otro"_s, {u"other"_s}), namedTopic(u"Presupuesto"_s, std::move(titleTerms))};
        return p;
    };
    const Profile older = withBudget(u"10000000-0000-0000-0000-000000000000"_s, 2, {u"budget"_s});
    const Profile newerA = withBudget(u"a0000000-0000-0000-0000-000000000000"_s, 6, {u"budget"_s});
    const Profile newerB = withBudget(u"b0000000-0000-0000-0000-000000000000"_s, 6, {u"budget"_s});
    const Profile closer = withBudget(u"c0000000-0000-0000-0000-000000000000"_s, 1, {u"budget"_s});
    Profile better = closer;
    better.topics[1].pointTerms = {u"q3"_s};
    Profile shownWithPoints = shown;
    shownWithPoints.topics[0].pointTerms = {u"q3"_s};

    // Equal scores: the later meeting, and with equal dates the first in candidate order
    EXPECT_EQ(topicMatches(shown, {newerA, newerB, older}).value(shown.topics[0].id).meetingID, newerA.id);
    EXPECT_EQ(topicMatches(shown, {newerB, newerA, older}).value(shown.topics[0].id).meetingID, newerB.id);
    // A higher score wins even from an older meeting
    const auto matches = topicMatches(shownWithPoints, {newerA, newerB, older, better});
    EXPECT_EQ(matches.value(shown.topics[0].id).meetingID, better.id);
    EXPECT_DOUBLE_EQ(matches.value(shown.topics[0].id).score, 1.0);
}

TEST_F(RelatedMeetingsTest, UnrelatedVectorsOfOneLanguageUndoATopicMatch)
{
    // Given a shown topic and an earlier one with the same title terms but sentence vectors
    // whose cosine is 0.55: 0.5 × 0.7 + 0.5 × 0 = 0.35
    Profile shownWithVectors = shown;
    shownWithVectors.topics[0].vector = testing::axis;
    Profile earlier = readyProfile(u"10000000-0000-0000-0000-000000000000"_s, 3);
    earlier.topics = {namedTopic(u"Presupuesto"_s, {u"budget"_s}, atCosine(0.55))};

    // Then it is neither a topic match nor a shared topic
    EXPECT_TRUE(topicMatches(shownWithVectors, {earlier}).isEmpty());
    EXPECT_TRUE(sharedTopics(shownWithVectors, earlier).isEmpty());

    // And in another language the vectors are not compared: 0.7 matches again
    earlier.languageCode = u"en"_s;
    EXPECT_EQ(topicMatches(shownWithVectors, {earlier}).size(), 1);
    EXPECT_EQ(sharedTopics(shownWithVectors, earlier), QStringList{u"Budget"_s});
}

/// A ready meeting document with one topic and nothing else.
MeetingMemoryDocument documentWithTopic(const QString& uuid, int dayOfMonth, const QString& title,
                                        const QString& topicTitle, const QString& language)
{
    MeetingMemoryDocument document;
    document.id = QUuid::fromString(uuid);
    document.title = title;
    document.date = marchDay(dayOfMonth);
    document.languageCode = language;
    document.isReady = true;
    document.topics = {{QUuid::createUuid(), topicTitle, {}}};
    return document;
}

TEST(RelatedMeetings_Semantic, MeaningAloneRelatesMeetingsOfOneLanguage)
{
    // Given two meetings that share no word, whose sentences the embedder finds alike: the titles
    // at a cosine of 1 and the topics at 0.9 (0.85 or more counts fully)
    const MeetingMemoryDocument shown = documentWithTopic(u"50000000-0000-0000-0000-000000000000"_s, 10,
                                                          u"Revisión de gastos"_s, u"Viajes"_s, u"es"_s);
    const MeetingMemoryDocument earlier = documentWithTopic(u"10000000-0000-0000-0000-000000000000"_s, 3,
                                                            u"Control del presupuesto"_s, u"Desplazamientos"_s,
                                                            u"es"_s);
    FixedSentenceEmbedder embedder(u"es"_s, {{u"Revisión de gastos"_s, testing::axis},
                                             {u"Control del presupuesto"_s, testing::axis},
                                             {u"Viajes"_s, testing::axis},
                                             {u"Desplazamientos"_s, atCosine(0.9)}});
    const Profile shownProfile = makeProfile(shown, &embedder);
    const Profile earlierProfile = makeProfile(earlier, &embedder);

    // When related meetings and topic matches are computed from the profiles with vectors
    const auto related = relatedMeetings(shownProfile, {earlierProfile}, 3);
    const auto matches = topicMatches(shownProfile, {earlierProfile});

    // Then the meaning relates them: 0.45 × semantic (the mean vectors' cosine is at least 0.95) +
    // 0.15 × 0.5 for the topic, which is shared (0.5 × 0 + 0.5 × 1) but not a match (under 0.6)
    ASSERT_EQ(related.size(), 1u);
    EXPECT_NEAR(related.front().score, 0.45 + 0.075, 1e-9);
    EXPECT_EQ(related.front().sharedTopics, QStringList{u"Viajes"_s});
    EXPECT_TRUE(matches.isEmpty());

    // And keyword profiles, or the same vectors in another language, find nothing
    EXPECT_TRUE(relatedMeetings(makeProfile(shown), {makeProfile(earlier)}, 3).empty());
    MeetingMemoryDocument english = earlier;
    english.languageCode = u"en"_s;
    EXPECT_TRUE(relatedMeetings(shownProfile, {makeProfile(english, &embedder)}, 3).empty());
}

TEST(RelatedMeetings_Result, EmptyHasNothing)
{
    EXPECT_TRUE(MeetingMemoryResult::empty.related.empty());
    EXPECT_TRUE(MeetingMemoryResult::empty.topicMatches.isEmpty());
    EXPECT_EQ(MeetingMemoryResult{}, MeetingMemoryResult::empty);
}

} // namespace
} // namespace tessaro::MeetingMemory
