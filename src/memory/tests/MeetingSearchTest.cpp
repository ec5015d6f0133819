#include "memory/MeetingSearch.h"
#include "memory/tests/fixtures/MemoryLibraryFixture.h"
#include "transcription/SearchTokens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {

// Failed comparisons of hits print their fields.
void PrintTo(const MeetingSearchHit& hit, std::ostream* out)
{
    *out << "{" << hit.meetingID.toString().toStdString() << ", " << rawValue(hit.field).toStdString() << ", \""
         << hit.snippet.toStdString() << "\", " << (hit.time ? std::to_string(*hit.time) : "none") << ", "
         << hit.score << "}";
}

namespace {

using namespace Qt::StringLiterals;
using testing::FiveMeetingLibrary;

const QString kEllipsis = QString(QChar(0x2026));

struct SearchRow {
    const char* name;
    QString query;
    std::vector<MeetingSearchHit> hits;
};

// The search over the five stored meetings, documents attached to the vendor call.
class MeetingSearchTest : public testing::MemoryLibraryFixture, public ::testing::WithParamInterface<SearchRow> {};

TEST_P(MeetingSearchTest, RanksTheLibrary)
{
    const auto indexes = this->indexes();
    ASSERT_EQ(indexes.size(), 5u);

    const std::vector<MeetingSearchHit> hits = MeetingMemory::search(GetParam().query, indexes);

    EXPECT_EQ(hits, GetParam().hits);
}

// Every meeting that mentions the budget: title, then task and summary at 1.5 (the later meeting,
// 9 March, before the one of 5 March), then the transcript.
const std::vector<MeetingSearchHit> kBudgetHits{
    {FiveMeetingLibrary::budgetReview, MeetingSearchField::title, u"Quarterly budget review"_s, std::nullopt, 3.0},
    {FiveMeetingLibrary::standup, MeetingSearchField::task, u"Prepare the budget slides for the board"_s, std::nullopt,
     1.5},
    {FiveMeetingLibrary::hiring, MeetingSearchField::summary, u"The budget for new engineers stays fixed this year."_s,
     std::nullopt, 1.5},
    {FiveMeetingLibrary::vendorCall, MeetingSearchField::transcript,
     u"After the meeting we went over the budget with the vendor. They will send a new quote."_s, 30.0, 1.0},
};

const SearchRow kSearchRows[] = {
    {"titleThenTaskAndSummaryByDateThenTranscript", u"budget"_s, kBudgetHits},
    {"repeatedWordCountsOnce", u"Budget BUDGET budget"_s, kBudgetHits},
    {"topicWithoutAccents",
     u"migracion"_s,
     {{FiveMeetingLibrary::roadmap, MeetingSearchField::topic, u"Migración a la nube"_s, std::nullopt, 2.0}}},
    {"topicInCapitals",
     u"PRESUPUESTO"_s,
     {{FiveMeetingLibrary::roadmap, MeetingSearchField::topic, u"Presupuesto de marketing"_s, std::nullopt, 2.0}}},
    {"decisionRecord",
     u"freeze"_s,
     {{FiveMeetingLibrary::budgetReview, MeetingSearchField::decision, u"Freeze new hiring until June."_s,
       std::nullopt, 2.0}}},
    {"decisionFromTheMinutes",
     u"consultores"_s,
     {{FiveMeetingLibrary::roadmap, MeetingSearchField::decision, u"Contratar dos consultores externos"_s,
       std::nullopt, 2.0}}},
    {"minutesDecisionHiddenByRecords", u"zebras"_s, {}},
    {"summary",
     u"travel"_s,
     {{FiveMeetingLibrary::budgetReview, MeetingSearchField::summary, u"Travel costs drop by a fifth next quarter."_s,
       std::nullopt, 1.5}}},
    {"doneTask",
     u"venue"_s,
     {{FiveMeetingLibrary::budgetReview, MeetingSearchField::task, u"Book the offsite venue"_s, std::nullopt, 1.5}}},
    {"transcriptWithItsTime",
     u"kangaroo"_s,
     {{FiveMeetingLibrary::budgetReview, MeetingSearchField::transcript,
       u"Let us open with the numbers. The kangaroo campaign overspent again."_s, 0.0, 1.0}}},
    {"termsInTitleAndTranscriptShowTheTitle",
     u"budget kangaroo"_s,
     {{FiveMeetingLibrary::budgetReview, MeetingSearchField::title, u"Quarterly budget review"_s, std::nullopt,
       2.0}}},
    {"longTranscriptSnippetAroundTheMatch",
     u"deployment"_s,
     {{FiveMeetingLibrary::standup, MeetingSearchField::transcript,
       kEllipsis + u"most of the afternoon on the deployment scripts, which still fail whenever the staging "
                   "database restarts during the nightly run before the"_s + kEllipsis,
       12.0, 1.0}}},
    {"stopWordsOnlyStillSearch",
     u"the meeting"_s,
     {{FiveMeetingLibrary::vendorCall, MeetingSearchField::transcript,
       u"After the meeting we went over the budget with the vendor. They will send a new quote."_s, 30.0, 1.0}}},
    {"termOnlyInAnAttachedDocument", u"zeppelin"_s, {}},
    {"meetingCoveringSomeTerms", u"kangaroo zeppelin"_s, {}},
    {"emptyQuery", QString(), {}},
    {"blankQuery", u" \n\t "_s, {}},
    {"punctuationQuery", u"¿?! — …"_s, {}},
};

TEST_P(MeetingSearchTest, IndexesWithoutTheirLookupRankAlike)
{
    auto indexes = this->indexes();
    for (auto& index : indexes)
        index.lookup = {};

    EXPECT_EQ(MeetingMemory::search(GetParam().query, indexes), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Library, MeetingSearchTest, ::testing::ValuesIn(kSearchRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Small hand-made indexes for the ranking rules.
MeetingMemory::SearchUnit unit(MeetingSearchField field, const QString& text, std::optional<double> time = {})
{
    return {field, text, searchTokens(text), time};
}

MeetingMemory::SearchIndex index(int day, std::vector<MeetingMemory::SearchUnit> units,
                                 std::optional<QString> language = u"en"_s)
{
    return {QUuid::createUuid(), QDateTime(QDate(2026, 1, 1).addDays(day), QTime(12, 0), Qt::UTC), std::move(language),
            std::move(units), 0};
}

TEST(MeetingMemory_Search, TranscriptUnitWithMoreTermsBeatsTheTitleButTheScoreKeepsTheTitleWeight)
{
    const auto meeting = index(0, {unit(MeetingSearchField::title, u"Budget"_s),
                                   unit(MeetingSearchField::transcript, u"the budget for the offsite"_s, 42)});

    const auto hits = MeetingMemory::search(u"budget offsite"_s, {meeting});

    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].field, MeetingSearchField::transcript);
    EXPECT_EQ(hits[0].time, 42.0);
    EXPECT_DOUBLE_EQ(hits[0].score, (3.0 + 1.0) / 2);
}

TEST(MeetingMemory_Search, EqualCountsKeepTheEarlierUnitUnlessTheLaterHasHigherPrecedence)
{
    // A task, then a summary (same precedence: the task stays), then a decision (higher: it wins).
    const auto meeting = index(0, {unit(MeetingSearchField::task, u"Order chairs"_s),
                                   unit(MeetingSearchField::summary, u"Chairs arrive Monday"_s),
                                   unit(MeetingSearchField::decision, u"Buy red chairs"_s),
                                   unit(MeetingSearchField::topic, u"Chairs and tables"_s)});
    const auto hits = MeetingMemory::search(u"chairs"_s, {meeting});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].snippet, u"Buy red chairs"_s);
    EXPECT_DOUBLE_EQ(hits[0].score, 2.0);

    const auto tasks = index(0, {unit(MeetingSearchField::task, u"Order chairs"_s),
                                 unit(MeetingSearchField::summary, u"Chairs arrive Monday"_s)});
    EXPECT_EQ(MeetingMemory::search(u"chairs"_s, {tasks}).at(0).field, MeetingSearchField::task);
}

TEST(MeetingMemory_Search, EqualScoreAndDateKeepTheInputOrder)
{
    const auto first = index(3, {unit(MeetingSearchField::task, u"Call the bank"_s)});
    const auto second = index(3, {unit(MeetingSearchField::summary, u"The bank called"_s)});
    const auto later = index(4, {unit(MeetingSearchField::summary, u"Bank holiday"_s)});

    const auto hits = MeetingMemory::search(u"bank"_s, {first, second, later});

    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].meetingID, later.id);
    EXPECT_EQ(hits[1].meetingID, first.id);
    EXPECT_EQ(hits[2].meetingID, second.id);
}

struct LookupRow {
    const char* name;
    QString token;
    QString query;
    bool hit;
};

class MeetingSearchLookupTest : public ::testing::TestWithParam<LookupRow> {};

// The sorted-token lookup finds what the matching rule accepts, and nothing else.
TEST_P(MeetingSearchLookupTest, FindsWhatTheRuleMatches)
{
    auto meeting = index(0, {unit(MeetingSearchField::title, u"Weekly"_s),
                             unit(MeetingSearchField::transcript, u"alpha "_s + GetParam().token + u" omega"_s, 7)});
    meeting.lookup = MeetingMemory::makeTokenLookup(meeting.units);
    ASSERT_TRUE(meeting.lookup.covers(meeting.units));

    const auto hits = MeetingMemory::search(GetParam().query, {meeting});

    ASSERT_EQ(hits.size(), GetParam().hit ? 1u : 0u);
    for (const auto& hit : hits)
        EXPECT_EQ(hit.time, 7.0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MeetingSearchLookupTest,
    ::testing::Values(LookupRow{"equal", u"budget"_s, u"budget"_s, true},
                      LookupRow{"termBeginsToken", u"planning"_s, u"plan"_s, true},
                      LookupRow{"tokenOneShorter", u"meeting"_s, u"meetings"_s, true},
                      LookupRow{"tokenTwoShorter", u"deploy"_s, u"deployed"_s, true},
                      LookupRow{"tokenThreeShorter", u"meet"_s, u"meeting"_s, false},
                      LookupRow{"shortTokenNotFromALongerTerm", u"cat"_s, u"cats"_s, false},
                      LookupRow{"accentedQueryFolded", u"migracion"_s, u"Migración"_s, true},
                      LookupRow{"twoSurrogateCharactersShorter", u"\U00010330\U00010331\U00010332\U00010333"_s,
                                u"\U00010330\U00010331\U00010332\U00010333\U00010334\U00010335"_s, true},
                      LookupRow{"oneCharacterTermOnlyEqual", u"5th"_s, u"5"_s, false},
                      LookupRow{"differentWord", u"budget"_s, u"gadget"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeetingMemory_Search, LookupAndUnitByUnitAgreeOnEveryScript)
{
    const std::pair<QString, QString> pairs[] = {
        {u"नमस्त"_s, u"नमस्ते"_s},       {u"नमस्ते"_s, u"नमस्"_s},         {u"कार्यक्रम"_s, u"कार्यक्रमों"_s},
        {u"συνάντηση"_s, u"συναντησεις"_s}, {u"встреча"_s, u"встречами"_s}, {u"会议记录"_s, u"会议记录表格"_s},
        {u"straße"_s, u"STRASSE"_s},       {u"ﬁnance"_s, u"finances"_s},     {u"\U00010330\U00010331\U00010332"_s,
                                                                            u"\U00010330\U00010331\U00010332\U00010333"_s},
    };
    for (const auto& [token, query] : pairs) {
        auto meeting = index(0, {unit(MeetingSearchField::transcript, token, 1)});
        const auto unitByUnit = MeetingMemory::search(query, {meeting});
        meeting.lookup = MeetingMemory::makeTokenLookup(meeting.units);
        EXPECT_EQ(MeetingMemory::search(query, {meeting}), unitByUnit) << token.toStdString() << " / " << query.toStdString();
    }
}

TEST(MeetingMemory_Search, AnOutdatedLookupIsNotUsed)
{
    auto meeting = index(0, {unit(MeetingSearchField::title, u"Weekly"_s)});
    meeting.lookup = MeetingMemory::makeTokenLookup(meeting.units);
    meeting.units.push_back(unit(MeetingSearchField::task, u"Renew the lease"_s));

    EXPECT_FALSE(meeting.lookup.covers(meeting.units));
    EXPECT_EQ(MeetingMemory::search(u"lease"_s, {meeting}).size(), 1u);
}

TEST(MeetingMemory_Search, NoIndexesNoHits)
{
    EXPECT_TRUE(MeetingMemory::search(u"budget"_s, {}).empty());
}

// Twenty-one meetings with one transcript match each, the later the better placed.
std::vector<MeetingMemory::SearchIndex> twentyOneMatches()
{
    std::vector<MeetingMemory::SearchIndex> indexes;
    for (int day = 30; day >= 10; --day)
        indexes.push_back(index(day, {unit(MeetingSearchField::transcript, u"roadmap review"_s, 0)}));
    return indexes;
}

TEST(MeetingMemory_Search, BoostReordersOnlyTheFirstTwenty)
{
    const auto indexes = twentyOneMatches();
    const QUuid twentieth = indexes[19].id;
    const QUuid twentyFirst = indexes[20].id;
    QList<QUuid> asked;

    const auto hits = MeetingMemory::search(u"roadmap"_s, indexes, [&](const MeetingMemory::SearchIndex& index) {
        asked.append(index.id);
        return index.id == twentieth || index.id == twentyFirst ? std::optional(1.0) : std::nullopt;
    });

    ASSERT_EQ(hits.size(), 21u);
    EXPECT_EQ(asked.size(), 20);
    EXPECT_FALSE(asked.contains(twentyFirst));
    EXPECT_EQ(hits[0].meetingID, twentieth);
    EXPECT_DOUBLE_EQ(hits[0].score, 1.5);
    EXPECT_EQ(hits[1].meetingID, indexes[0].id);
    EXPECT_EQ(hits[20].meetingID, twentyFirst);
    EXPECT_DOUBLE_EQ(hits[20].score, 1.0);
}

struct BoostRow {
    const char* name;
    std::optional<double> boost;
    double score;
};

class MeetingSearchBoostTest : public ::testing::TestWithParam<BoostRow> {};

TEST_P(MeetingSearchBoostTest, AddsHalfTheBoostHeldToZeroToOne)
{
    const auto meeting = index(0, {unit(MeetingSearchField::title, u"Roadmap"_s)});
    const auto hits = MeetingMemory::search(u"roadmap"_s, {meeting},
                                            [&](const MeetingMemory::SearchIndex&) { return GetParam().boost; });
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_DOUBLE_EQ(hits[0].score, GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(Boosts, MeetingSearchBoostTest,
                         ::testing::Values(BoostRow{"full", 1.0, 3.5}, BoostRow{"half", 0.5, 3.25},
                                           BoostRow{"zero", 0.0, 3.0}, BoostRow{"none", std::nullopt, 3.0},
                                           BoostRow{"aboveOneHeld", 4.0, 3.5}, BoostRow{"negativeHeld", -1.0, 3.0},
                                           BoostRow{"notANumberIgnored", std::nan(""), 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeetingMemory_Search, BoostCanLiftALowerHitAboveAHigherOne)
{
    const auto title = index(0, {unit(MeetingSearchField::title, u"Hiring plan"_s)});
    const auto transcript = index(0, {unit(MeetingSearchField::transcript, u"the hiring plan"_s, 5)},
                                  std::nullopt);
    const auto summary = index(0, {unit(MeetingSearchField::summary, u"Hiring plan approved"_s)});

    const auto hits = MeetingMemory::search(u"hiring"_s, {title, transcript, summary},
                                            [&](const MeetingMemory::SearchIndex& index) -> std::optional<double> {
                                                if (!index.languageCode)
                                                    return std::nullopt;
                                                return index.id == summary.id ? 1.0 : 0.0;
                                            });

    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].meetingID, title.id);
    EXPECT_EQ(hits[1].meetingID, summary.id);
    EXPECT_DOUBLE_EQ(hits[1].score, 2.0);
    EXPECT_EQ(hits[2].meetingID, transcript.id);
    EXPECT_DOUBLE_EQ(hits[2].score, 1.0);
}

} // namespace
} // namespace tessaro
