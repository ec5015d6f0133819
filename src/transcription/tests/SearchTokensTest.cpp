#include "transcription/SearchTokens.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct TokenCase {
    const char* name;
    QString text;
    QStringList tokens;
};

class SearchTokensTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(SearchTokensTest, SearchTokens_SplitsFoldedWords)
{
    EXPECT_EQ(searchTokens(GetParam().text), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTokensTest,
    ::testing::Values(TokenCase{"punctuationAndAccents", u"¿Qué tal, Ana-María?"_s, {u"que"_s, u"tal"_s, u"ana"_s, u"maria"_s}},
                      TokenCase{"apostropheSplits", u"don't"_s, {u"don"_s, u"t"_s}},
                      TokenCase{"duplicatesKept", u"Sí, sí, SÍ"_s, {u"si"_s, u"si"_s, u"si"_s}},
                      TokenCase{"numbersAndSymbols", u"$1,500 for Q3 — 20%"_s, {u"1"_s, u"500"_s, u"for"_s, u"q3"_s, u"20"_s}},
                      TokenCase{"lineBreaksAndTabs", u"uno\tdos\ntres"_s, {u"uno"_s, u"dos"_s, u"tres"_s}},
                      TokenCase{"nonLatinScript", u"Привет, мир"_s, {u"привет"_s, u"мир"_s}},
                      TokenCase{"onlyPunctuation", u"¡¿…?!"_s, {}},
                      TokenCase{"empty", QString(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TermsCase {
    const char* name;
    QString text;
    QStringList terms;
};

class ContentTermsTest : public ::testing::TestWithParam<TermsCase> {};

TEST_P(ContentTermsTest, ContentTerms_DropStopWordsAndLetters)
{
    EXPECT_EQ(contentTerms(GetParam().text), GetParam().terms);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTermsTest,
    ::testing::Values(TermsCase{"meaningfulWordsOnly", u"¿Cuál es el presupuesto de marketing?"_s, {u"presupuesto"_s, u"marketing"_s}},
                      TermsCase{"englishStopWords", u"What did we discuss about the budget"_s, {u"budget"_s}},
                      TermsCase{"onlyStopWordsFallBack", u"de la reunión"_s, {u"de"_s, u"la"_s, u"reunion"_s}},
                      TermsCase{"singleDigitStays", u"a 5 b"_s, {u"5"_s}},
                      TermsCase{"empty", QString(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchTokens_StopWords, BothListsAndMeetingWords)
{
    for (const QString& word : {u"tengo"_s, u"bueno"_s, u"reunion"_s, u"meeting"_s, u"going"_s, u"the"_s})
        EXPECT_TRUE(isStopWord(word)) << word.toStdString();
    for (const QString& word : {u"presupuesto"_s, u"budget"_s, u"reunión"_s, u"The"_s})
        EXPECT_FALSE(isStopWord(word)) << word.toStdString();
}

TEST(SearchTokens_Bm25, OnlyTheMatchingDocumentScores)
{
    // Given three documents of which one names the query's term
    const QStringList documents{u"we talked about hiring"_s, u"the budget for next quarter"_s, u"lunch plans"_s};

    // When they are scored
    const QList<double> scores = bm25Scores(u"budget"_s, documents);

    // Then that one scores 1 and the others 0
    EXPECT_EQ(scores, (QList<double>{0, 1, 0}));
}

TEST(SearchTokens_Bm25, NoMatchNoQueryOrNoDocumentsScoreZero)
{
    const QStringList documents{u"alpha"_s, u"beta"_s};
    EXPECT_EQ(bm25Scores(u"gamma"_s, documents), (QList<double>{0, 0}));
    EXPECT_EQ(bm25Scores(QString(), documents), (QList<double>{0, 0}));
    EXPECT_EQ(bm25Scores(u"¿?"_s, documents), (QList<double>{0, 0}));
    EXPECT_TRUE(bm25Scores(u"alpha"_s, {}).isEmpty());
}

struct PrefixCase {
    const char* name;
    QString query;
    QString document;
    bool matches;
};

class Bm25PrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(Bm25PrefixTest, Bm25_MatchesCloseWordForms)
{
    // The second document never matches, so a match shows as a score of 1 on the first.
    const QList<double> scores = bm25Scores(GetParam().query, {GetParam().document, u"unrelated"_s});
    EXPECT_EQ(scores.front(), GetParam().matches ? 1.0 : 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Bm25PrefixTest,
    ::testing::Values(PrefixCase{"pluralSpanish", u"presupuesto"_s, u"los presupuestos"_s, true},
                      PrefixCase{"pluralEnglish", u"cost"_s, u"costs"_s, true},
                      PrefixCase{"shorterQueryForm", u"costs"_s, u"cost"_s, true},
                      PrefixCase{"tooMuchLonger", u"plan"_s, u"planning"_s, false},
                      PrefixCase{"shortTermExactOnly", u"api"_s, u"apis"_s, false},
                      PrefixCase{"shortTermExact", u"api"_s, u"the api"_s, true},
                      PrefixCase{"accentBlind", u"reunión presupuestaria"_s, u"PRESUPUESTARIA"_s, true},
                      PrefixCase{"notAPrefix", u"budget"_s, u"nudget"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchTokens_Bm25, RepeatedQueryTermCountsOnce)
{
    const QStringList documents{u"budget budget review"_s, u"budget"_s, u"review of hiring"_s};
    EXPECT_EQ(bm25Scores(u"budget budget budget review"_s, documents), bm25Scores(u"budget review"_s, documents));
}

TEST(SearchTokens_Bm25, TermInEveryDocumentStillAddsAndFrequencySaturates)
{
    // Given a term found in every document, twice in the second
    const QStringList documents{u"budget"_s, u"budget budget"_s};

    // When scored
    const QList<double> scores = bm25Scores(u"budget"_s, documents);

    // Then both score (idf stays positive) and two occurrences weigh 2·2.2/3.2 against 2.2/2.2
    ASSERT_EQ(scores.size(), 2);
    EXPECT_DOUBLE_EQ(scores[1], 1.0);
    EXPECT_NEAR(scores[0], (2.2 / 2.2) / (2 * 2.2 / 3.2), 1e-12);
}

TEST(SearchTokens_Bm25, RarerTermWeighsMore)
{
    // Given "budget" in three documents and "hiring" in one
    const QStringList documents{u"budget"_s, u"budget"_s, u"budget"_s, u"hiring"_s};

    // When asked about both
    const QList<double> scores = bm25Scores(u"budget hiring"_s, documents);

    // Then the rare term's document leads, with the expected idf ratio
    const double common = std::log((4 - 3 + 0.5) / (3 + 0.5) + 1);
    const double rare = std::log((4 - 1 + 0.5) / (1 + 0.5) + 1);
    EXPECT_DOUBLE_EQ(scores[3], 1.0);
    EXPECT_NEAR(scores[0], common / rare, 1e-12);
}

} // namespace
} // namespace tessaro
