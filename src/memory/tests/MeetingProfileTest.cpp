#include "memory/MeetingProfile.h"

#include "memory/tests/ProfileTestValues.h"
#include "transcription/tests/doubles/FixedSentenceEmbedder.h"

#include <gtest/gtest.h>

namespace tessaro::MeetingMemory {
namespace {

using namespace Qt::StringLiterals;
using testing::atCosine;
using testing::axis;
using testing::FixedSentenceEmbedder;
using testing::numberedTerms;


/// Two term sets of `size` each that share `shared` terms: an overlap of shared / size.
std::pair<QSet<QString>, QSet<QString>> overlapping(int size, int shared)
{
    const QSet<QString> common = numberedTerms(u"common"_s, shared);
    return {common + numberedTerms(u"left"_s, size - shared), common + numberedTerms(u"right"_s, size - shared)};
}

Profile profile(QSet<QString> profileTerms = {}, QSet<QString> people = {}, std::optional<QString> language = u"es"_s,
                std::optional<EmbeddingVector> vector = std::nullopt)
{
    Profile result;
    result.id = QUuid::createUuid();
    result.title = u"Reunión"_s;
    result.date = testing::marchDay(2);
    result.languageCode = std::move(language);
    result.isReady = true;
    result.vector = std::move(vector);
    result.terms = std::move(profileTerms);
    result.people = std::move(people);
    return result;
}

TopicProfile topicProfile(QSet<QString> titleTerms, QSet<QString> pointTerms = {},
                   std::optional<EmbeddingVector> vector = std::nullopt)
{
    return {QUuid::createUuid(), u"Tema"_s, std::move(titleTerms), std::move(pointTerms), std::move(vector)};
}

/// A ready Spanish meeting with a summary, two topics, two decisions and a few people.
MeetingMemoryDocument document()
{
    MeetingMemoryDocument result;
    result.id = QUuid::fromString(u"10000000-0000-0000-0000-000000000000"_s);
    result.title = u"Planificación de proyectos"_s;
    result.date = testing::marchDay(2);
    result.languageCode = u"es"_s;
    result.isReady = true;
    result.tldr = u"Revisamos las ciudades piloto"_s;
    result.bullets = {u"Viñeta ignorada"_s};
    result.topics = {
        {QUuid::fromString(u"20000000-0000-0000-0000-000000000000"_s), u"Decisiones de presupuesto"_s,
         {u"Costes de viaje"_s, u"Licencias"_s, u"Oficinas"_s, u"Cuarto punto"_s}},
        {QUuid::fromString(u"30000000-0000-0000-0000-000000000000"_s), u"Contratación"_s, {}},
    };
    result.decisions = {u"Aprobar las tasks"_s, u"   "_s};
    result.tasks = {u"Tarea ignorada"_s};
    result.people = {u"José Pérez"_s, u"jose perez"_s, u"Ana-María"_s, u"¿?"_s};
    return result;
}

TEST(MeetingProfile_Make, KeywordProfileWithoutEmbedder)
{
    // When a document is profiled without an embedder
    const Profile made = makeProfile(document());

    // Then it copies the identity, has no vectors and holds the stemmed terms of title, summary,
    // topic titles and decisions (not bullets, points or tasks)
    EXPECT_EQ(made.id, document().id);
    EXPECT_EQ(made.title, document().title);
    EXPECT_EQ(made.date, document().date);
    EXPECT_EQ(made.languageCode, u"es"_s);
    EXPECT_TRUE(made.isReady);
    EXPECT_FALSE(made.vector);
    EXPECT_EQ(made.terms, (QSet<QString>{u"planificacion"_s, u"proyecto"_s, u"revisamo"_s, u"ciudad"_s,
                                         u"piloto"_s, u"decision"_s, u"presupuesto"_s, u"contratacion"_s,
                                         u"aprobar"_s, u"task"_s}));
    // People that differ in case, accents or punctuation are one; a name without letters is none
    EXPECT_EQ(made.people, (QSet<QString>{u"jose perez"_s, u"ana maria"_s}));
    ASSERT_EQ(made.topics.size(), 2u);
    EXPECT_EQ(made.topics[0], (TopicProfile{document().topics[0].id, u"Decisiones de presupuesto"_s,
                                            {u"decision"_s, u"presupuesto"_s},
                                            {u"coste"_s, u"viaje"_s, u"licencia"_s, u"oficina"_s, u"cuarto"_s,
                                             u"punto"_s},
                                            std::nullopt}));
    EXPECT_TRUE(made.topics[1].pointTerms.isEmpty());
}

TEST(MeetingProfile_Make, VectorsFromTheEmbedder)
{
    // Given an embedder that knows the title, the first decision and the first topic's text
    FixedSentenceEmbedder embedder(u"es"_s, {
        {u"Planificación de proyectos"_s, {1, 0, 0}},
        {u"Aprobar las tasks"_s, {0, 1, 0}},
        {u"Decisiones de presupuesto. Costes de viaje. Licencias. Oficinas"_s, {0, 0, 1}},
    });

    const Profile made = makeProfile(document(), &embedder);

    // Then the topic vector embeds the title and the first three points, the second topic has none,
    // and the meeting vector is the mean of the meeting's sentences followed by its topics'
    EXPECT_EQ(made.topics[0].vector, (EmbeddingVector{0, 0, 1}));
    EXPECT_FALSE(made.topics[1].vector);
    ASSERT_TRUE(made.vector);
    EXPECT_EQ(*made.vector, (EmbeddingVector{1.0 / 3, 1.0 / 3, 1.0 / 3}));
    // Blank texts are never asked for
    EXPECT_EQ(embedder.requests,
              (QStringList{u"Decisiones de presupuesto. Costes de viaje. Licencias. Oficinas"_s, u"Contratación"_s,
                           u"Planificación de proyectos"_s, u"Revisamos las ciudades piloto"_s,
                           u"Aprobar las tasks"_s}));
    // And the terms and people are those of the keyword profile
    const Profile keywords = makeProfile(document());
    EXPECT_EQ(made.terms, keywords.terms);
    EXPECT_EQ(made.people, keywords.people);
}

TEST(MeetingProfile_Make, NoVectorWhenTheEmbedderKnowsNothing)
{
    MeetingMemoryDocument empty = document();
    empty.title = u" "_s;
    empty.tldr.clear();
    empty.topics.clear();
    empty.decisions.clear();
    FixedSentenceEmbedder embedder(u"es"_s, {});

    EXPECT_FALSE(makeProfile(document(), &embedder).vector);
    EXPECT_FALSE(makeProfile(empty, &embedder).vector);
    EXPECT_TRUE(makeProfile(empty).terms.isEmpty());
}

TEST(MeetingProfile_TermOverlap, SharedTermsOverGeometricMeanOfSizes)
{
    EXPECT_DOUBLE_EQ(termOverlap({}, {u"plan"_s}), 0);
    EXPECT_DOUBLE_EQ(termOverlap({u"plan"_s}, {}), 0);
    EXPECT_DOUBLE_EQ(termOverlap({u"plan"_s}, {u"plan"_s}), 1);
    // 1 shared term over √(1 × 4) = 0.5
    EXPECT_DOUBLE_EQ(termOverlap({u"plan"_s}, {u"plan"_s, u"budget"_s, u"hiring"_s, u"office"_s}), 0.5);
    EXPECT_DOUBLE_EQ(termOverlap({u"plan"_s, u"budget"_s}, {u"office"_s, u"hiring"_s}), 0);
}

TEST(MeetingProfile_SemanticSimilarity, MeetingCosinesMappedFromPointEightToPointNineFive)
{
    struct Row {
        const char* name;
        std::optional<EmbeddingVector> a;
        std::optional<EmbeddingVector> b;
        std::optional<QString> languageA;
        std::optional<QString> languageB;
        std::optional<double> expected;
    };
    const Row rows[] = {
        {"cosine 0.875 is half way", axis, atCosine(0.875), u"es"_s, u"es"_s, 0.5},
        {"cosine 0.8 or less is 0", axis, atCosine(0.8), u"es"_s, u"es"_s, 0.0},
        {"negative cosine is 0", axis, EmbeddingVector{-1, 0}, u"es"_s, u"es"_s, 0.0},
        {"cosine 0.95 or more is 1", axis, atCosine(0.97), u"es"_s, u"es"_s, 1.0},
        {"vectors of other lengths compare as cosine 0", axis, EmbeddingVector{1, 0, 0}, u"es"_s, u"es"_s,
         0.0},
        {"other languages have none", axis, axis, u"es"_s, u"en"_s, std::nullopt},
        {"an unknown language has none", axis, axis, std::nullopt, std::nullopt, std::nullopt},
        {"a missing vector has none", axis, std::nullopt, u"es"_s, u"es"_s, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto similarity =
            semanticSimilarity(profile({}, {}, row.languageA, row.a), profile({}, {}, row.languageB, row.b));
        ASSERT_EQ(similarity.has_value(), row.expected.has_value());
        if (row.expected) {
            EXPECT_NEAR(*similarity, *row.expected, 1e-9);
        }
    }
}

TEST(MeetingProfile_TopicSimilarity, LexicalAndHalfSemanticWithVectorsOfOneLanguage)
{
    const QSet<QString> title{u"presupuesto"_s, u"marketing"_s};
    struct Row {
        const char* name;
        TopicProfile a;
        TopicProfile b;
        bool sameLanguage;
        double expected;
    };
    const Row rows[] = {
        {"same title, no shared points, no vectors", topicProfile(title, {u"a"_s}), topicProfile(title, {u"b"_s}),
         true, 0.7},
        {"same title and points", topicProfile(title, {u"a"_s}), topicProfile(title, {u"a"_s}), true, 1.0},
        {"nothing shared", topicProfile({u"x"_s}, {u"a"_s}), topicProfile(title, {u"b"_s}), true, 0.0},
        {"only points shared", topicProfile({u"x"_s}, {u"a"_s}), topicProfile(title, {u"a"_s}), true, 0.3},
        {"vectors at cosine 0.55 halve the word score", topicProfile(title, {}, axis),
         topicProfile(title, {}, atCosine(0.55)), true, 0.35},
        {"vectors at cosine 0.7 add a quarter", topicProfile(title, {}, axis), topicProfile(title, {}, atCosine(0.7)),
         true, 0.6},
        {"vectors at cosine 0.85 add a half", topicProfile({u"x"_s}, {}, axis),
         topicProfile(title, {}, atCosine(0.9)), true, 0.5},
        {"vectors of other lengths count as unrelated", topicProfile(title, {}, axis),
         topicProfile(title, {}, EmbeddingVector{1, 0, 0}), true, 0.35},
        {"vectors of other languages are left out", topicProfile(title, {}, axis),
         topicProfile(title, {}, atCosine(0.1)), false, 0.7},
        {"a missing vector leaves the word score whole", topicProfile(title, {}, axis), topicProfile(title), true,
         0.7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(topicSimilarity(row.a, row.b, row.sameLanguage), row.expected, 1e-9);
    }
}

TEST(MeetingProfile_SharedTopics, OwnTitlesInOwnOrderWhenSomeTopicIsHalfSimilar)
{
    // Given a meeting with three topics, two of which the other meeting also discusses
    Profile shown = profile();
    shown.topics = {topicProfile({u"budget"_s}), topicProfile({u"hiring"_s}), topicProfile({u"budget"_s})};
    shown.topics[0].title = u"Budget"_s;
    shown.topics[1].title = u"Hiring"_s;
    shown.topics[2].title = u"Budget"_s;
    Profile other = profile();
    other.topics = {topicProfile({u"office"_s}), topicProfile({u"budget"_s, u"q3"_s, u"costs"_s, u"travel"_s})};

    // Then a budget topic with three more title terms (0.7 × 1 / √4 = 0.35) is not shared, nor one
    // with one more (0.7 / √2 ≈ 0.495)
    EXPECT_TRUE(sharedTopics(shown, other).isEmpty());
    other.topics[1].titleTerms = {u"budget"_s, u"q3"_s};
    EXPECT_TRUE(sharedTopics(shown, other).isEmpty());

    // And a matching one shares both budget topics, titled as in the shown meeting, never hiring
    other.topics.push_back(topicProfile({u"budget"_s}));
    EXPECT_EQ(sharedTopics(shown, other), (QStringList{u"Budget"_s, u"Budget"_s}));
}

TEST(MeetingProfile_Relatedness, ScoresAndWeightsWithAndWithoutMeaning)
{
    const auto [smallA, smallB] = overlapping(50, 3);   // overlap 0.06: word score 0.2
    const auto [halfA, halfB] = overlapping(20, 3);     // overlap 0.15: word score 0.5
    const auto [fullA, fullB] = overlapping(10, 3);     // overlap 0.3: word score 1
    const auto [moreA, moreB] = overlapping(10, 8);     // overlap 0.8: still 1
    const QSet<QString> ana{u"ana garcia"_s};
    const QSet<QString> two{u"ana garcia"_s, u"luis"_s};
    struct Row {
        const char* name;
        Profile a;
        Profile b;
        qsizetype sharedTopics;
        double expected;
    };
    const Row rows[] = {
        {"overlap 0.06 and one person: 0.6 × 0.2 + 0.15 × 0.5", profile(smallA, ana), profile(smallB, ana), 0, 0.195},
        {"overlap 0.15 and one topic: 0.6 × 0.5 + 0.25 × 0.5", profile(halfA), profile(halfB), 1, 0.425},
        {"overlap 0.3 counts fully", profile(fullA), profile(fullB), 0, 0.6},
        {"a larger overlap counts no more", profile(moreA), profile(moreB), 0, 0.6},
        {"two topics and two people fill their scores", profile({}, two), profile({}, two), 2, 0.4},
        {"four topics count like two", profile({}, {}), profile({}, {}), 4, 0.25},
        {"nothing shared", profile(smallA), profile({u"other"_s}), 0, 0.0},
        {"with meaning: 0.3 × 1 + 0.45 × 0.5", profile(fullA, {}, u"es"_s, axis),
         profile(fullB, {}, u"es"_s, atCosine(0.875)), 0, 0.525},
        {"with meaning, all scores full", profile(fullA, two, u"es"_s, axis), profile(fullB, two, u"es"_s, axis), 2,
         1.0},
        {"vectors in other languages: no meaning score", profile(fullA, {}, u"es"_s, axis),
         profile(fullB, {}, u"en"_s, axis), 0, 0.6},
        {"one side without a vector: no meaning score", profile(fullA, {}, u"es"_s, axis), profile(fullB), 0, 0.6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(relatedness(row.a, row.b, row.sharedTopics), row.expected, 1e-9);
    }
}

} // namespace
} // namespace tessaro::MeetingMemory
