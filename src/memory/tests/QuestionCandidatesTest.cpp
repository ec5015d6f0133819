#include "memory/QuestionCandidates.h"

#include "memory/tests/ProfileTestValues.h"

#include "transcription/SearchTokens.h"
#include "transcription/tests/doubles/FixedSentenceEmbedder.h"

#include <gtest/gtest.h>

namespace tessaro::MeetingMemory {
namespace {

using namespace Qt::StringLiterals;
using testing::atCosine;
using testing::FixedSentenceEmbedder;
using testing::marchDay;

SearchUnit unit(MeetingSearchField field, const QString& text)
{
    return {field, text, searchTokens(text), std::nullopt};
}

/// A meeting's index: its title unit followed by `units`.
SearchIndex meetingIndex(const QString& uuid, int dayOfMonth, std::vector<SearchUnit> units, int openTasks = 0)
{
    units.insert(units.begin(), unit(MeetingSearchField::title, u"Reunión "_s + uuid.left(2)));
    return {QUuid::fromString(uuid), marchDay(dayOfMonth), u"es"_s, std::move(units), openTasks};
}

SearchIndex withSummary(const QString& uuid, int dayOfMonth, const QString& summary = u"Notas varias"_s)
{
    return meetingIndex(uuid, dayOfMonth, {unit(MeetingSearchField::summary, summary)});
}

std::vector<QUuid> ids(const std::vector<QuestionCandidate>& candidates)
{
    std::vector<QUuid> result;
    for (const auto& candidate : candidates)
        result.push_back(candidate.id);
    return result;
}

const SemanticScorer kNoSemantic = [](const SearchIndex&) { return std::optional<double>(); };

/// A scorer that gives each listed meeting its value and the others none.
SemanticScorer semantic(QHash<QUuid, double> values)
{
    return [values = std::move(values)](const SearchIndex& index) {
        const auto it = values.constFind(index.id);
        return it == values.cend() ? std::optional<double>() : std::optional(*it);
    };
}

TEST(QuestionCandidates_Lexical, ScoresWeightsAndTokenRule)
{
    struct Row {
        const char* name;
        QString question;
        MeetingSearchField field;
        QString text;
        double expected; ///< the meeting's score
    };
    const Row rows[] = {
        {"a term in the title scores 1", u"¿Qué pasó con Atlas?"_s, MeetingSearchField::title, u"Atlas"_s, 1.0},
        {"a term only in the transcript scores a third", u"Atlas"_s, MeetingSearchField::transcript,
         u"hablamos de Atlas"_s, 1.0 / 3.0},
        {"a topic scores two thirds", u"atlas"_s, MeetingSearchField::topic, u"Atlas"_s, 2.0 / 3.0},
        {"a summary or task half", u"atlas"_s, MeetingSearchField::task, u"Revisar Atlas"_s, 0.5},
        {"attached documents take part", u"atlas"_s, MeetingSearchField::document, u"Anexo Atlas"_s, 1.0 / 3.0},
        {"a term two characters longer matches", u"proyectos"_s, MeetingSearchField::topic, u"Proyecto"_s, 2.0 / 3.0},
        {"a token two characters longer matches", u"plan"_s, MeetingSearchField::topic, u"planes"_s, 2.0 / 3.0},
        {"no plain prefixes: planning is not plan", u"planning"_s, MeetingSearchField::topic, u"plan"_s, 0.0},
        {"three characters match only themselves", u"api"_s, MeetingSearchField::topic, u"apis"_s, 0.0},
        {"three characters equal", u"api"_s, MeetingSearchField::topic, u"API"_s, 2.0 / 3.0},
        {"folded: accents and case", u"REUNIÓN presupuesto"_s, MeetingSearchField::topic, u"Presupuesto"_s,
         2.0 / 3.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Given one meeting whose title is the row's text when the field is the title
        SearchIndex index = meetingIndex(u"10000000-0000-0000-0000-000000000000"_s, 1,
                                    {unit(row.field, row.text), unit(MeetingSearchField::summary, u"Notas"_s)});
        if (row.field == MeetingSearchField::title)
            index.units[0] = unit(MeetingSearchField::title, row.text);
        // A second meeting without the term keeps the lexical score from being the only signal
        const SearchIndex other = withSummary(u"20000000-0000-0000-0000-000000000000"_s, 2, u"Otra cosa"_s);

        const auto candidates = questionCandidates(row.question, {index, other}, std::nullopt, 6, kNoSemantic);

        // Then it is chosen with the expected score (a meeting without the term comes back through
        // the fallback to the most recent meetings, with its score 0)
        const auto found = std::ranges::find(candidates, index.id, &QuestionCandidate::id);
        ASSERT_NE(found, candidates.end());
        EXPECT_NEAR(found->score, row.expected, 1e-12);
    }
}

TEST(QuestionCandidates_Lexical, InverseDocumentFrequencyFavoursRareTerms)
{
    // Given three meetings that all mention the budget and one that also mentions hiring
    const SearchIndex a = withSummary(u"10000000-0000-0000-0000-000000000000"_s, 1, u"presupuesto"_s);
    const SearchIndex b = withSummary(u"20000000-0000-0000-0000-000000000000"_s, 2, u"presupuesto"_s);
    const SearchIndex c = withSummary(u"30000000-0000-0000-0000-000000000000"_s, 3, u"presupuesto contratación"_s);

    const auto candidates =
        questionCandidates(u"presupuesto y contratación"_s, {a, b, c}, std::nullopt, 6, kNoSemantic);

    // Then the rare term decides: the others keep only the common term's small share
    // (0.5 × ln(0.5 / 3.5 + 1) / (that + ln(2.5 / 1.5 + 1)) ≈ 0.06, under 0.4 × 0.5)
    ASSERT_EQ(ids(candidates), (std::vector<QUuid>{c.id}));
    EXPECT_NEAR(candidates[0].score, 0.5, 1e-12);

    // And a term that every meeting holds still weighs (idf ln(0.5 / 3.5 + 1) > 0): all score, none
    // comes from the fallback with 0
    const auto common = questionCandidates(u"presupuesto"_s, {a, b, c}, std::nullopt, 6, kNoSemantic);
    ASSERT_EQ(ids(common), (std::vector<QUuid>{c.id, b.id, a.id}));
    for (const auto& candidate : common)
        EXPECT_NEAR(candidate.score, 0.5, 1e-12);
}

TEST(QuestionCandidates_Selection, ConsideredMeetingsRangeAndLimit)
{
    const SearchIndex march1 = withSummary(u"10000000-0000-0000-0000-000000000000"_s, 1, u"presupuesto"_s);
    const SearchIndex march5 = withSummary(u"20000000-0000-0000-0000-000000000000"_s, 5, u"presupuesto"_s);
    const SearchIndex titleOnly = meetingIndex(u"30000000-0000-0000-0000-000000000000"_s, 6, {});
    const std::vector<SearchIndex> all{march1, march5, titleOnly};
    const DateRange firstDays{marchDay(1), marchDay(4)};

    struct Row {
        const char* name;
        QString question;
        std::vector<SearchIndex> indexes;
        std::optional<DateRange> range;
        qsizetype limit;
        std::vector<QUuid> expected;
    };
    const Row rows[] = {
        {"no indexes", u"presupuesto"_s, {}, std::nullopt, 6, {}},
        {"a range that excludes every meeting", u"presupuesto"_s, all, DateRange{marchDay(20), marchDay(25)}, 6, {}},
        {"a range keeps its meetings, ends included", u"presupuesto"_s, all, DateRange{marchDay(1), marchDay(5)}, 6,
         {march5.id, march1.id}},
        {"a range keeps its meetings", u"presupuesto"_s, all, firstDays, 6, {march1.id}},
        {"limit 0", u"presupuesto"_s, all, std::nullopt, 0, {}},
        {"limit 1", u"presupuesto"_s, all, std::nullopt, 1, {march5.id}},
        {"only a title is never a candidate", u"reunion 30"_s, {titleOnly}, std::nullopt, 6, {}},
        {"stop words only: the most recent, title-only left out", u"what did we say"_s, all, std::nullopt, 6,
         {march5.id, march1.id}},
        {"stop words only with limit 1", u"¿qué dijimos de la reunión?"_s, all, std::nullopt, 1, {march5.id}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ids(questionCandidates(row.question, row.indexes, row.range, row.limit, kNoSemantic)), row.expected);
    }
}

TEST(QuestionCandidates_Selection, FallbackTakesThreeMostRecentWithTheirScores)
{
    // Given five meetings, two on one day, none relevant to the question
    std::vector<SearchIndex> indexes{
        withSummary(u"10000000-0000-0000-0000-000000000000"_s, 1),
        withSummary(u"b0000000-0000-0000-0000-000000000000"_s, 9),
        withSummary(u"a0000000-0000-0000-0000-000000000000"_s, 9),
        withSummary(u"20000000-0000-0000-0000-000000000000"_s, 3),
        withSummary(u"30000000-0000-0000-0000-000000000000"_s, 7),
    };
    // A semantic value of 0.2 for one gives it 0.1: below 0.15, so it does not count as relevant
    const auto candidates = questionCandidates(u"what did we say"_s, indexes, std::nullopt, 6,
                                               semantic({{indexes[3].id, 0.2}}));

    EXPECT_EQ(candidates, (std::vector<QuestionCandidate>{{indexes[2].id, 0}, {indexes[1].id, 0}, {indexes[4].id, 0}}));
}

TEST(QuestionCandidates_Selection, ThresholdIsFifteenHundredthsOrFortyPercentOfTheBest)
{
    const SearchIndex a = withSummary(u"10000000-0000-0000-0000-000000000000"_s, 1);
    const SearchIndex b = withSummary(u"20000000-0000-0000-0000-000000000000"_s, 2);
    const SearchIndex c = withSummary(u"30000000-0000-0000-0000-000000000000"_s, 3);
    const SearchIndex atlas = meetingIndex(u"40000000-0000-0000-0000-000000000000"_s, 4,
                                      {unit(MeetingSearchField::summary, u"Notas"_s)});
    SearchIndex titled = atlas;
    titled.units[0] = unit(MeetingSearchField::title, u"Atlas"_s);

    // Best 0.5 × 1 + 0.5 × 0.8 = 0.9: threshold 0.36 keeps 0.37 and leaves 0.35 out
    auto candidates = questionCandidates(u"atlas"_s, {titled, a, b}, std::nullopt, 6,
                                         semantic({{titled.id, 0.8}, {a.id, 0.74}, {b.id, 0.7}}));
    ASSERT_EQ(ids(candidates), (std::vector<QUuid>{titled.id, a.id}));
    EXPECT_NEAR(candidates[0].score, 0.9, 1e-12);
    EXPECT_NEAR(candidates[1].score, 0.37, 1e-12);

    // Best 0.3: threshold 0.15 keeps 0.15 and leaves 0.14 out
    candidates = questionCandidates(u"zeppelin"_s, {a, b, c}, std::nullopt, 6,
                                    semantic({{a.id, 0.6}, {b.id, 0.3}, {c.id, 0.28}}));
    EXPECT_EQ(ids(candidates), (std::vector<QUuid>{a.id, b.id}));
    EXPECT_DOUBLE_EQ(candidates[1].score, 0.15);
}

TEST(QuestionCandidates_Selection, EqualScoresLaterFirstThenIdText)
{
    const SearchIndex early = withSummary(u"10000000-0000-0000-0000-000000000000"_s, 1, u"atlas"_s);
    const SearchIndex lateB = withSummary(u"b0000000-0000-0000-0000-000000000000"_s, 9, u"atlas"_s);
    const SearchIndex lateA = withSummary(u"a0000000-0000-0000-0000-000000000000"_s, 9, u"atlas"_s);

    const auto candidates = questionCandidates(u"atlas"_s, {early, lateB, lateA}, std::nullopt, 6, kNoSemantic);

    EXPECT_EQ(ids(candidates), (std::vector<QUuid>{lateA.id, lateB.id, early.id}));
}

TEST(QuestionCandidates_Semantic, BlendedHalfAndHalfAndCalledOncePerMeetingInOrder)
{
    const SearchIndex atlas = withSummary(u"10000000-0000-0000-0000-000000000000"_s, 1, u"Atlas"_s);
    const SearchIndex quiet = withSummary(u"20000000-0000-0000-0000-000000000000"_s, 2);
    const SearchIndex other = withSummary(u"30000000-0000-0000-0000-000000000000"_s, 3);
    const SearchIndex outOfRange = withSummary(u"40000000-0000-0000-0000-000000000000"_s, 20, u"Atlas"_s);
    const SearchIndex titleOnly = meetingIndex(u"50000000-0000-0000-0000-000000000000"_s, 2, {});
    QList<QUuid> asked;
    const SemanticScorer scorer = [&](const SearchIndex& index) -> std::optional<double> {
        asked.append(index.id);
        if (index.id == quiet.id)
            return 1.0;
        if (index.id == atlas.id)
            return 0.0;
        return std::nullopt;
    };

    const auto candidates =
        questionCandidates(u"atlas"_s, {other, atlas, titleOnly, outOfRange, quiet},
                           DateRange{marchDay(1), marchDay(10)}, 6, scorer);

    // Then the scorer saw each meeting considered once, in order
    EXPECT_EQ(asked, (QList<QUuid>{other.id, atlas.id, quiet.id}));
    // A semantic 1 with lexical 0 gives 0.5; a lexical 0.5 with semantic 0 gives 0.25; none leaves 0
    EXPECT_EQ(candidates, (std::vector<QuestionCandidate>{{quiet.id, 0.5}, {atlas.id, 0.25}}));
}

TEST(QuestionCandidates_OpenTasks, PendingWorkLiftsMeetingsWithOpenTasks)
{
    const SearchIndex withTasks = meetingIndex(u"10000000-0000-0000-0000-000000000000"_s, 1,
                                          {unit(MeetingSearchField::task, u"Enviar el informe"_s)}, 2);
    const SearchIndex allDone = meetingIndex(u"20000000-0000-0000-0000-000000000000"_s, 2,
                                        {unit(MeetingSearchField::task, u"Llamar a Ana"_s)}, 0);
    SearchIndex titled = meetingIndex(u"30000000-0000-0000-0000-000000000000"_s, 3,
                                 {unit(MeetingSearchField::task, u"Informe"_s)}, 1);
    titled.units[0] = unit(MeetingSearchField::title, u"Informe"_s);

    // "¿Qué tengo pendiente?" has no terms: only the lift counts, then the fallback is not needed
    EXPECT_EQ(questionCandidates(u"¿Qué tengo pendiente?"_s, {withTasks, allDone}, std::nullopt, 6, kNoSemantic),
              (std::vector<QuestionCandidate>{{withTasks.id, 0.5}}));
    // The lift stops at 1
    const auto capped = questionCandidates(u"informe pendiente"_s, {titled, withTasks, allDone}, std::nullopt, 6,
                                           kNoSemantic);
    ASSERT_FALSE(capped.empty());
    EXPECT_EQ(capped.front(), (QuestionCandidate{titled.id, 1.0}));
    // A question that is not about pending work lifts nothing
    EXPECT_EQ(ids(questionCandidates(u"¿Qué dijimos?"_s, {withTasks, allDone}, std::nullopt, 6, kNoSemantic)),
              (std::vector<QUuid>{allDone.id, withTasks.id}));
}

TEST(QuestionCandidates_Semantic, RelevanceFromProfilesAndContentVectorsFindsMeetingsWithoutTheWords)
{
    // Given two meetings without the question's words; one transcript passage of the first means
    // what the question asks (cosine 0.9), the second only loosely (0.6)
    MeetingMemoryDocument travel;
    travel.id = QUuid::fromString(u"10000000-0000-0000-0000-000000000000"_s);
    travel.title = u"Lunes"_s;
    travel.date = marchDay(2);
    travel.languageCode = u"es"_s;
    travel.tldr = u"Repaso semanal"_s;
    travel.passages = {TranscriptPassage{30, 60, u"Los billetes de avión subieron otra vez"_s, {}, {}}};
    MeetingMemoryDocument other = travel;
    other.id = QUuid::fromString(u"20000000-0000-0000-0000-000000000000"_s);
    other.passages = {TranscriptPassage{30, 60, u"El catering llegó tarde"_s, {}, {}}};
    const EmbeddingVector question = testing::axis;
    FixedSentenceEmbedder embedder(u"es"_s, {{u"Los billetes de avión subieron otra vez"_s, atCosine(0.9)},
                                             {u"El catering llegó tarde"_s, atCosine(0.6)}});
    const std::vector<SearchIndex> indexes{makeSearchIndex(travel), makeSearchIndex(other)};
    QHash<QUuid, std::pair<Profile, std::vector<EmbeddingVector>>> vectors;
    for (const auto& document : {travel, other}) {
        vectors.insert(document.id, {makeProfile(document, &embedder),
                                     contentVectors(makeSearchIndex(document), &embedder)});
    }
    const SemanticScorer scorer = [&](const SearchIndex& index) {
        const auto& [profile, content] = vectors[index.id];
        return questionRelevance(question, &profile, content);
    };

    // When a question without shared words is asked
    const auto candidates = questionCandidates(u"¿Cuánto cuestan los vuelos?"_s, indexes, std::nullopt, 6, scorer);

    // Then the close passage scores 0.5 × 1 and the loose one 0.5 × (0.6 − 0.55) / 0.3, under 0.15
    ASSERT_EQ(ids(candidates), (std::vector<QUuid>{travel.id}));
    EXPECT_NEAR(candidates.front().score, 0.5, 1e-9);
    EXPECT_NEAR(*scorer(indexes[1]), (0.6 - 0.55) / (0.85 - 0.55), 1e-9);
}

TEST(QuestionCandidates_ContentVectors, NonTitleUnitsWithTextInOrder)
{
    const SearchIndex index = meetingIndex(u"10000000-0000-0000-0000-000000000000"_s, 1,
                                      {unit(MeetingSearchField::summary, u"  Resumen  "_s),
                                       unit(MeetingSearchField::transcript, u"Sin vector"_s),
                                       unit(MeetingSearchField::decision, u"Decisión"_s)});
    FixedSentenceEmbedder embedder(u"es"_s,
                                   {{u"Reunión 10"_s, {9, 9}}, {u"Resumen"_s, {1, 0}}, {u"Decisión"_s, {0, 1}}});

    EXPECT_TRUE(contentVectors(index, nullptr).empty());
    EXPECT_EQ(contentVectors(index, &embedder), (std::vector<EmbeddingVector>{{1, 0}, {0, 1}}));
    // The title is never asked; texts are trimmed
    EXPECT_EQ(embedder.requests, (QStringList{u"Resumen"_s, u"Sin vector"_s, u"Decisión"_s}));
}

TEST(QuestionCandidates_Relevance, BestMappedCosineOverProfileTopicsAndContent)
{
    const EmbeddingVector question{1, 0};
    Profile profile;
    profile.vector = atCosine(0.6);
    profile.topics = {TopicProfile{QUuid::createUuid(), u"Tema"_s, {}, {}, atCosine(0.7)},
                      TopicProfile{QUuid::createUuid(), u"Otro"_s, {}, {}, std::nullopt}};
    Profile bare;

    struct Row {
        const char* name;
        const Profile* profile;
        std::vector<EmbeddingVector> content;
        std::optional<double> expected;
    };
    const Row rows[] = {
        {"no profile, no content: none", nullptr, {}, std::nullopt},
        {"a profile without vectors and no content: none", &bare, {}, std::nullopt},
        {"cosine 0.55 or less gives 0", nullptr, {atCosine(0.55), atCosine(0.1)}, 0.0},
        {"cosine 0.7 gives a half", nullptr, {atCosine(0.7)}, 0.5},
        {"cosine 0.85 or more gives 1", nullptr, {atCosine(0.3), atCosine(0.9)}, 1.0},
        {"another dimension scores 0, not none", nullptr, {{1, 0, 0}}, 0.0},
        {"the best of profile and topics", &profile, {}, 0.5},
        {"content can beat the profile", &profile, {atCosine(0.85)}, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto relevance = questionRelevance(question, row.profile, row.content);
        ASSERT_EQ(relevance.has_value(), row.expected.has_value());
        if (row.expected) {
            EXPECT_NEAR(*relevance, *row.expected, 1e-9);
        }
    }
}

} // namespace
} // namespace tessaro::MeetingMemory
