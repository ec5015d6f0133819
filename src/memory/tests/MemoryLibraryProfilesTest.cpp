#include "memory/QuestionCandidates.h"
#include "memory/RelatedMeetings.h"

#include "memory/tests/ProfileTestValues.h"
#include "memory/tests/fixtures/MemoryLibraryFixture.h"

#include <gtest/gtest.h>

namespace tessaro::MeetingMemory {
namespace {

using namespace Qt::StringLiterals;
using testing::FiveMeetingLibrary;

/// The five-meeting library read from a real store, as the memory reads it.
class MemoryLibraryProfilesTest : public testing::MemoryLibraryFixture {
protected:
    std::vector<Profile> keywordProfiles()
    {
        std::vector<Profile> profiles;
        for (const auto& document : documents())
            profiles.push_back(makeProfile(document));
        return profiles;
    }
};

TEST_F(MemoryLibraryProfilesTest, QuestionCandidatesOverTheLibrary)
{
    const auto march = [](int day) { return QDateTime(QDate(2026, 3, day), QTime(0, 0), Qt::UTC); };
    struct Row {
        const char* name;
        QString question;
        std::optional<DateRange> range;
        std::vector<QuestionCandidate> expected;
    };
    const Row rows[] = {
        // Title 3, summary and task 1.5 over 3: the vendor call's transcript (1/3) is under 0.4 × 1
        {"budget: by the field that holds it", u"What about the budget?"_s, std::nullopt,
         {{FiveMeetingLibrary::budgetReview, 1.0}, {FiveMeetingLibrary::standup, 0.5},
          {FiveMeetingLibrary::hiring, 0.5}}},
        {"budget in March from the 4th", u"budget"_s, DateRange{march(4), march(31)},
         {{FiveMeetingLibrary::standup, 0.5}, {FiveMeetingLibrary::hiring, 0.5}}},
        {"a transcript word", u"kangaroo"_s, std::nullopt, {{FiveMeetingLibrary::budgetReview, 1.0 / 3}}},
        // Unlike search, questions read the attached documents
        {"a word of an attached document", u"zeppelin"_s, std::nullopt, {{FiveMeetingLibrary::vendorCall, 1.0 / 3}}},
        {"pending work lifts the meetings with open tasks", u"¿Qué tengo pendiente?"_s, std::nullopt,
         {{FiveMeetingLibrary::standup, 0.5}, {FiveMeetingLibrary::budgetReview, 0.5}}},
        // Equal dates (roadmap and hiring sync) by identifier text
        {"nothing relevant: the three latest", u"what did we say"_s, std::nullopt,
         {{FiveMeetingLibrary::standup, 0}, {FiveMeetingLibrary::roadmap, 0}, {FiveMeetingLibrary::hiring, 0}}},
    };
    const auto indexes = this->indexes();
    ASSERT_EQ(indexes.size(), 5u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto candidates = questionCandidates(row.question, indexes, row.range, 6, {});
        ASSERT_EQ(candidates.size(), row.expected.size());
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            EXPECT_EQ(candidates[i].id, row.expected[i].id) << "at " << i;
            EXPECT_NEAR(candidates[i].score, row.expected[i].score, 1e-12) << "at " << i;
        }
    }
}

TEST_F(MemoryLibraryProfilesTest, OnlyReadyMeetingsAreRelated)
{
    // Given the keyword profiles of the library
    std::vector<Profile> profiles = keywordProfiles();
    ASSERT_EQ(profiles.size(), 5u);
    const Profile& budgetReview = profiles[0];
    Profile& hiring = profiles[2];

    // Then the candidates are the other ready meetings, latest first, without the hiring sync
    EXPECT_EQ(relatedCandidates(budgetReview.id, profiles),
              (QList<QUuid>{FiveMeetingLibrary::standup, FiveMeetingLibrary::roadmap, FiveMeetingLibrary::vendorCall}));
    // And the hiring sync, which shares the budget and hiring with the review, is related only once ready
    EXPECT_TRUE(relatedMeetings(budgetReview, profiles, 3).empty());
    hiring.isReady = true;
    const auto related = relatedMeetings(budgetReview, profiles, 3);
    ASSERT_EQ(related.size(), 1u);
    EXPECT_EQ(related.front().id, FiveMeetingLibrary::hiring);
    EXPECT_EQ(related.front().title, u"Hiring sync"_s);
    EXPECT_GE(related.front().score, 0.35);
    EXPECT_TRUE(related.front().sharedTopics.isEmpty());
}

TEST_F(MemoryLibraryProfilesTest, KeywordProfilesReadTheStoredMeetings)
{
    const std::vector<Profile> profiles = keywordProfiles();
    ASSERT_EQ(profiles.size(), 5u);
    // The budget review's people: insights then participants, Marta counted once
    EXPECT_EQ(profiles[0].people, (QSet<QString>{u"marta"_s, u"luis"_s}));
    EXPECT_TRUE(profiles[0].terms.contains(u"budget"_s));
    EXPECT_TRUE(profiles[0].terms.contains(u"freeze"_s));   // a decision record
    EXPECT_FALSE(profiles[0].terms.contains(u"zebra"_s));   // minutes decisions hidden by the records
    EXPECT_FALSE(profiles[0].terms.contains(u"kangaroo"_s)); // transcripts play no part
    // The roadmap's topics in display order, their points stemmed apart from their titles
    ASSERT_EQ(profiles[1].topics.size(), 2u);
    EXPECT_EQ(profiles[1].topics[0].title, u"Presupuesto de marketing"_s);
    EXPECT_EQ(profiles[1].topics[0].titleTerms, (QSet<QString>{u"presupuesto"_s, u"marketing"_s}));
    EXPECT_EQ(profiles[1].topics[0].pointTerms, (QSet<QString>{u"campana"_s, u"otono"_s}));
    EXPECT_EQ(profiles[1].languageCode, u"es"_s);
    for (const Profile& profile : profiles) {
        EXPECT_FALSE(profile.vector);
    }
}

} // namespace
} // namespace tessaro::MeetingMemory
