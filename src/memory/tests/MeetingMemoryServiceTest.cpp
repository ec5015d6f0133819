#include "memory/tests/MemoryServiceFixture.h"

#include "store/Meeting.h"
#include "store/VocabularyTerm.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;
using Library = FiveMeetingLibrary;

/// Hits in a fixed order whatever the order of equal hits: by score, then identifier.
std::vector<MeetingSearchHit> canonical(std::vector<MeetingSearchHit> hits)
{
    std::sort(hits.begin(), hits.end(), [](const MeetingSearchHit& a, const MeetingSearchHit& b) {
        return a.score != b.score ? a.score > b.score : a.meetingID.toString() < b.meetingID.toString();
    });
    return hits;
}

std::optional<MeetingSearchHit> hitOf(const std::vector<MeetingSearchHit>& hits, const QUuid& id)
{
    const auto it = std::find_if(hits.begin(), hits.end(), [&](const auto& hit) { return hit.meetingID == id; });
    return it == hits.end() ? std::nullopt : std::optional(*it);
}

/// A unit vector at the given cosine to (1, 0).
EmbeddingVector atCosine(double cosine)
{
    return {cosine, std::sqrt(1 - cosine * cosine)};
}

class MeetingMemoryServiceTest : public MemoryServiceFixture {};

TEST_F(MeetingMemoryServiceTest, SearchRanksTheLibraryAsTheRankingDoes)
{
    for (const QString& query : {u"budget"_s, u"kangaroo"_s, u"deployment slides"_s, u"zebras"_s, u"zeppelin"_s,
                                 u"the meeting"_s, u""_s, u"  ¿?  "_s, u"Migración"_s}) {
        SCOPED_TRACE(query.toStdString());
        const auto hits = wait(service().search(query));
        EXPECT_EQ(canonical(hits), canonical(MeetingMemory::search(query, indexes())));
        EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(),
                                   [](const auto& a, const auto& b) { return a.score > b.score; }));
    }
}

TEST_F(MeetingMemoryServiceTest, AnswersArriveOnTheCallingThreadAsValues)
{
    QThread* resumedOn = nullptr;
    std::vector<MeetingSearchHit> hits;
    QCoro::waitFor([&]() -> QCoro::Task<> {
        hits = co_await service().search(u"kangaroo"_s);
        resumedOn = QThread::currentThread();
    }());
    EXPECT_EQ(resumedOn, QCoreApplication::instance()->thread());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].meetingID, Library::budgetReview);
    EXPECT_EQ(hits[0].field, MeetingSearchField::transcript);
}

TEST_F(MeetingMemoryServiceTest, ALibraryThatCannotBeOpenedGivesNothingUntilItCanBe)
{
    const QString laterPath = m_folder.filePath(u"later.store"_s);
    MeetingMemoryService later(MeetingMemoryService::readOnlyStore(fileStore(), laterPath), {});
    EXPECT_TRUE(wait(later.search(u"budget"_s)).empty());
    EXPECT_EQ(wait(later.relatedMemory(Library::budgetReview, 3)), MeetingMemoryResult::empty);

    {
        auto written = ModelContainerStore::open(fileStore(), {.databasePath = laterPath});
        ASSERT_TRUE(written.has_value());
        Library::addTo(**written);
    }
    const auto hits = wait(later.search(u"kangaroo"_s));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].meetingID, Library::budgetReview);
}

TEST_F(MeetingMemoryServiceTest, EntriesKeepTheirVectorsUntilTheirMeetingChanges)
{
    const auto english = giveEmbedder(u"en"_s, {{u"Quarterly budget review"_s, {1, 0}},
                                               {u"Weekly standup"_s, {0, 1}},
                                               {u"Weekly sync"_s, {0.6, 0.8}},
                                               {u"Freeze new hiring until June."_s, {1, 0}}});
    EXPECT_FALSE(wait(service().profile(Library::budgetReview)).has_value()) << "no entry before a refresh";
    wait(service().refresh());
    const auto budget = wait(service().profile(Library::budgetReview));
    ASSERT_TRUE(budget && budget->vector);
    EXPECT_EQ(*budget->vector, (EmbeddingVector{1, 0}));
    EXPECT_EQ(wait(service().profile(Library::standup))->vector, (EmbeddingVector{0, 1}));
    EXPECT_FALSE(wait(service().contentVectors(Library::budgetReview)).empty());
    const qsizetype asked = english->requests.size();

    // Nothing changed: two refreshes and the same questions ask the embedder nothing.
    wait(service().refresh());
    wait(service().refresh());
    EXPECT_EQ(wait(service().profile(Library::budgetReview)), budget);
    wait(service().profile(Library::standup));
    wait(service().contentVectors(Library::budgetReview));
    EXPECT_EQ(english->requests.size(), asked);

    // One meeting changed: only its profile is made again.
    retitle(Library::standup, u"Weekly sync"_s, true);
    wait(service().refresh());
    EXPECT_EQ(wait(service().profile(Library::budgetReview)), budget);
    EXPECT_EQ(english->requests.size(), asked);
    EXPECT_EQ(wait(service().profile(Library::standup))->vector, (EmbeddingVector{0.6, 0.8}));
    EXPECT_TRUE(english->requests.mid(asked).contains(u"Weekly sync"_s));
    EXPECT_FALSE(english->requests.mid(asked).contains(u"Quarterly budget review"_s));
}

TEST_F(MeetingMemoryServiceTest, AVocabularyChangeRebuildsEveryEntry)
{
    const auto english = giveEmbedder(u"en"_s, {{u"Quarterly budget review"_s, {1, 0}}});
    wait(service().refresh());
    wait(service().profile(Library::budgetReview));
    wait(service().profile(Library::vendorCall));
    const qsizetype asked = english->requests.size();

    auto term = std::make_shared<VocabularyTerm>(QUuid::createUuid(), u"Kubernetes"_s, std::nullopt,
                                                 QDateTime::currentDateTimeUtc());
    store().context().insert(term);
    ASSERT_TRUE(store().save().has_value());
    wait(service().refresh());
    wait(service().profile(Library::budgetReview));
    wait(service().profile(Library::vendorCall));
    const QStringList again = english->requests.mid(asked);
    EXPECT_TRUE(again.contains(u"Quarterly budget review"_s));
    EXPECT_TRUE(again.contains(u"Vendor call"_s));

    // Removing the term is a change too.
    store().context().remove(term);
    ASSERT_TRUE(store().save().has_value());
    const qsizetype before = english->requests.size();
    wait(service().refresh());
    wait(service().profile(Library::budgetReview));
    EXPECT_GT(english->requests.size(), before);
}

TEST_F(MeetingMemoryServiceTest, ADeletedMeetingLeavesTheMemory)
{
    wait(service().refresh());
    ASSERT_TRUE(wait(service().profile(Library::vendorCall)).has_value());
    ASSERT_TRUE(store().deleteMeeting(meeting(Library::vendorCall)).has_value());
    wait(service().refresh());
    EXPECT_FALSE(wait(service().profile(Library::vendorCall)).has_value());
    EXPECT_TRUE(wait(service().contentVectors(Library::vendorCall)).empty());
    EXPECT_EQ(wait(service().relatedMemory(Library::vendorCall, 3)), MeetingMemoryResult::empty);
}

TEST_F(MeetingMemoryServiceTest, EachLanguageAsksForItsEmbedderOnceUntilTheEmbeddingsAreCleared)
{
    wait(service().refresh());
    // No embedder yet: the profile is made without vectors and kept so.
    EXPECT_FALSE(wait(service().profile(Library::budgetReview))->vector.has_value());
    giveEmbedder(u"en"_s, {{u"Quarterly budget review"_s, {1, 0}}});
    EXPECT_FALSE(wait(service().profile(Library::budgetReview))->vector.has_value());
    wait(service().profile(Library::standup));
    wait(service().profile(Library::roadmap));
    wait(service().search(u"budget"_s));
    wait(service().search(u"presupuesto"_s));
    EXPECT_EQ(factoryCalls(u"en"_s), 1);
    EXPECT_EQ(factoryCalls(u"es"_s), 1);

    // A model was installed: the profiles are made again, with the embedder now there.
    service().clearEmbeddings();
    EXPECT_EQ(wait(service().profile(Library::budgetReview))->vector, (EmbeddingVector{1, 0}));
    EXPECT_EQ(factoryCalls(u"en"_s), 2);
    EXPECT_EQ(factoryCalls(u"es"_s), 1);
}

TEST_F(MeetingMemoryServiceTest, TheBestHitsGainHalfTheirSemanticBoost)
{
    struct Row {
        const char* name;
        double cosine;
        double boost;
    };
    const std::vector<MeetingSearchHit> plain = MeetingMemory::search(u"budget"_s, indexes());
    const auto unboosted = hitOf(plain, Library::budgetReview);
    ASSERT_TRUE(unboosted);
    for (const Row& row : {Row{"unrelated", 0.3, 0}, Row{"threshold", 0.55, 0}, Row{"halfway", 0.7, 0.5},
                           Row{"related", 0.85, 1}, Row{"same", 1, 1}}) {
        SCOPED_TRACE(row.name);
        giveEmbedder(u"en"_s, {{u"Quarterly budget review"_s, {1, 0}}, {u"budget"_s, atCosine(row.cosine)}});
        service().clearEmbeddings();
        const auto hits = wait(service().search(u" budget "_s));
        const auto boosted = hitOf(hits, Library::budgetReview);
        ASSERT_TRUE(boosted);
        EXPECT_NEAR(boosted->score, unboosted->score + 0.5 * row.boost, 1e-9);
        // The other meetings have no profile vector: no boost.
        for (const auto& hit : plain) {
            if (hit.meetingID != Library::budgetReview) {
                EXPECT_EQ(hitOf(hits, hit.meetingID), hit);
            }
        }
    }
}

TEST_F(MeetingMemoryServiceTest, QuestionCandidatesBlendTheQuestionsMeaning)
{
    const MeetingMemoryService::Question question{u"zanzibar"_s, u"What about travel?"_s, std::nullopt, 6};
    // Without embedders the ranking is lexical: nothing matches, so the latest meetings come back.
    const auto lexical = MeetingMemory::questionCandidates(question.lexicalText, indexes(), question.range,
                                                           question.limit, {});
    EXPECT_EQ(wait(service().questionCandidates(question)), lexical);

    giveEmbedder(u"en"_s, {{u"What about travel?"_s, {1, 0}},
                           {u"Travel costs drop by a fifth next quarter."_s, atCosine(0.7)}});
    service().clearEmbeddings();
    const auto blended = wait(service().questionCandidates(question));
    ASSERT_EQ(blended.size(), 1u);
    EXPECT_EQ(blended[0].id, Library::budgetReview);
    EXPECT_NEAR(blended[0].score, 0.25, 1e-9);

    // A cancelled question scores by its words alone.
    std::stop_source cancelled;
    cancelled.request_stop();
    EXPECT_EQ(wait(service().questionCandidates(question, cancelled.get_token())), lexical);
}

TEST_F(MeetingMemoryServiceTest, RelatedMemoryOfReadyMeetingsOnly)
{
    // A follow-up of the budget review: same people and words, a week later.
    const QUuid followUp{u"6b1e1a8e-0d8c-4a33-9a0e-3d1c1b0a0010"_s};
    auto later = std::make_shared<Meeting>(followUp, u"Quarterly budget review follow-up"_s,
                                           meeting(Library::budgetReview)->startedAt.addDays(7), std::nullopt,
                                           MeetingMode::inPerson, MeetingStatus::ready, std::nullopt, u"en"_s,
                                           std::nullopt, false);
    later->minutes.set(std::make_shared<Minutes>(QUuid::createUuid(), u"Follow-up"_s, QStringList{u"Marta"_s},
                                                 QStringList{u"Freeze new hiring until June."_s}, std::nullopt));
    store().context().insert(later);
    ASSERT_TRUE(store().save().has_value());

    std::vector<MeetingMemory::Profile> profiles;
    for (const QUuid& id : {Library::budgetReview, Library::roadmap, Library::hiring, Library::standup,
                            Library::vendorCall, followUp})
        profiles.push_back(MeetingMemory::makeProfile(MeetingMemory::makeDocument(*meeting(id), {})));
    std::vector<MeetingMemory::Profile> candidates;
    for (const QUuid& id : MeetingMemory::relatedCandidates(followUp, profiles))
        candidates.push_back(*std::find_if(profiles.begin(), profiles.end(), [&](const auto& p) { return p.id == id; }));
    const MeetingMemoryResult expected{MeetingMemory::relatedMeetings(profiles.back(), candidates, 3),
                                       MeetingMemory::topicMatches(profiles.back(), candidates)};
    ASSERT_FALSE(expected.related.empty());
    EXPECT_EQ(expected.related.front().id, Library::budgetReview);

    EXPECT_EQ(wait(service().relatedMemory(followUp, 3)), expected);
    EXPECT_EQ(wait(service().relatedMemory(Library::hiring, 3)), MeetingMemoryResult::empty) << "still processing";
    EXPECT_EQ(wait(service().relatedMemory(QUuid::createUuid(), 3)), MeetingMemoryResult::empty);
    std::stop_source cancelled;
    cancelled.request_stop();
    EXPECT_EQ(wait(service().relatedMemory(followUp, 3, cancelled.get_token())), MeetingMemoryResult::empty);
}

// Changes to the library, and what the next search finds.
class MeetingMemoryRefreshTest;
struct LibraryChange {
    const char* name;
    std::function<void(MeetingMemoryRefreshTest&)> change;
    QString query;
    std::vector<QUuid> expected;
};

void PrintTo(const LibraryChange& change, std::ostream* out)
{
    *out << change.name;
}

const QUuid launch{u"6b1e1a8e-0d8c-4a33-9a0e-3d1c1b0a0099"_s};

class MeetingMemoryRefreshTest : public MemoryServiceFixture, public ::testing::WithParamInterface<LibraryChange> {
public:
    using MemoryServiceFixture::meeting;
    using MemoryServiceFixture::retitle;
    using MemoryServiceFixture::store;
};

TEST_P(MeetingMemoryRefreshTest, TheNextSearchSeesTheLibraryAsItIs)
{
    // The memory is built before the change.
    ASSERT_FALSE(wait(service().search(u"budget"_s)).empty());
    GetParam().change(*this);
    if (HasFatalFailure())
        return;
    std::vector<QUuid> found;
    for (const auto& hit : wait(service().search(GetParam().query)))
        found.push_back(hit.meetingID);
    EXPECT_EQ(found, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MeetingMemoryRefreshTest,
    ::testing::Values(
        LibraryChange{"RetitledAndTouched",
                      [](MeetingMemoryRefreshTest& test) { test.retitle(Library::standup, u"Zeppelin retro"_s, true); },
                      u"zeppelin"_s,
                      {Library::standup}},
        // Only `updatedAt` tells that a meeting changed: a writer that leaves it goes unseen.
        LibraryChange{"RetitledWithoutTouching",
                      [](MeetingMemoryRefreshTest& test) { test.retitle(Library::standup, u"Zeppelin retro"_s, false); },
                      u"zeppelin"_s,
                      {}},
        LibraryChange{"Deleted",
                      [](MeetingMemoryRefreshTest& test) {
                          ASSERT_TRUE(test.store().deleteMeeting(test.meeting(Library::budgetReview)).has_value());
                      },
                      u"kangaroo"_s,
                      {}},
        LibraryChange{"Added",
                      [](MeetingMemoryRefreshTest& test) {
                          test.store().context().insert(std::make_shared<Meeting>(
                              launch, u"Zeppelin launch"_s, QDateTime::currentDateTimeUtc(), std::nullopt,
                              MeetingMode::inPerson, MeetingStatus::ready, std::nullopt, u"en"_s, std::nullopt, false));
                          ASSERT_TRUE(test.store().save().has_value());
                      },
                      u"zeppelin launch"_s,
                      {launch}}),
    [](const ::testing::TestParamInfo<LibraryChange>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
