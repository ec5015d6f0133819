#include "memory/MemoryTextRules.h"

#include <gtest/gtest.h>

namespace tessaro::MeetingMemory {
namespace {

using namespace Qt::StringLiterals;

struct MatchRow {
    const char* name;
    QString token;
    QString term;
    bool matches;
};

class TokenMatchesTest : public ::testing::TestWithParam<MatchRow> {};

TEST_P(TokenMatchesTest, FollowsTheThreeRules)
{
    EXPECT_EQ(tokenMatches(GetParam().token, GetParam().term), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TokenMatchesTest,
    ::testing::Values(MatchRow{"equal", u"plan"_s, u"plan"_s, true},
                      MatchRow{"termBeginsToken", u"plans"_s, u"plan"_s, true},
                      MatchRow{"termBeginsLongToken", u"planning"_s, u"plan"_s, true},
                      MatchRow{"twoCharacterPrefix", u"budget"_s, u"bu"_s, true},
                      MatchRow{"longerTermCloseInLength", u"meeting"_s, u"meetings"_s, true},
                      MatchRow{"longerTermTwoApart", u"deploy"_s, u"deployed"_s, true},
                      MatchRow{"longerTermThreeApart", u"meet"_s, u"meeting"_s, false},
                      MatchRow{"longerTermFourApart", u"plan"_s, u"planning"_s, false},
                      MatchRow{"oneCharacterTermEqual", u"5"_s, u"5"_s, true},
                      MatchRow{"oneCharacterTermPrefix", u"50"_s, u"5"_s, false},
                      MatchRow{"threeCharacterTermShorterToken", u"ca"_s, u"cat"_s, false},
                      MatchRow{"shortTokenLongerTerm", u"cat"_s, u"cats"_s, false},
                      MatchRow{"notAPrefix", u"budget"_s, u"gadget"_s, false},
                      MatchRow{"sameLengthDifferent", u"plan"_s, u"plat"_s, false},
                      MatchRow{"nonLatinPrefix", u"привет"_s, u"прив"_s, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Words w0 … w(n-1), each "wNN" of three characters, with `match` put at `position`.
QString numberedWords(int count, int position = -1, const QString& match = {})
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(i == position ? match : u"w%1"_s.arg(i, 2, 10, QLatin1Char('0')));
    return words.join(u' ');
}

struct SnippetRow {
    const char* name;
    QString text;
    QStringList terms;
    qsizetype maxLength;
    QString snippet;
};

class SnippetTest : public ::testing::TestWithParam<SnippetRow> {};

TEST_P(SnippetTest, CutsAroundTheFirstMatch)
{
    const SnippetRow& row = GetParam();
    const QString result = snippet(row.text, row.terms, row.maxLength);
    EXPECT_EQ(result, row.snippet);
}

const QString kEllipsis = QString(QChar(0x2026));

INSTANTIATE_TEST_SUITE_P(
    Cases, SnippetTest,
    ::testing::Values(
        SnippetRow{"shortTextWholeWithSpacesCollapsed", u"  Budget\n review \t today "_s, {u"budget"_s}, 140,
                   u"Budget review today"_s},
        SnippetRow{"unicodeWhiteSpaceSplitsWords", u"Budget\u00A0review\u2003today\u2028now\r\nthen"_s, {u"now"_s}, 140,
                   u"Budget review today now then"_s},
        SnippetRow{"exactlyTheLimitIsWhole", numberedWords(35), {u"zzz"_s}, 139, numberedWords(35)},
        // 40 words of 3 characters: 159 characters flat. The match at position 19 would start the
        // snippet at position 13, whose rest holds 27 words, 107 characters: under 120, so the start
        // moves back word by word to position 9, the first whose rest (31 words, 123) reaches 120.
        SnippetRow{"matchLateStartsEarlierWithBothMarks", numberedWords(40, 19, u"hit"_s), {u"hit"_s}, 120,
                   kEllipsis + numberedWords(40, 19, u"hit"_s).mid(9 * 4, 119) + kEllipsis},
        // The rest from position 13 (27 words, 107 characters) reaches the limit 100: it starts there.
        SnippetRow{"matchLateStartsSixWordsEarlier", numberedWords(40, 19, u"hit"_s), {u"hit"_s}, 100,
                   kEllipsis + numberedWords(40, 19, u"hit"_s).mid(13 * 4, 99) + kEllipsis},
        // The match at position 38 of 40: no start from 32 down to 1 leaves 156 characters.
        SnippetRow{"matchNearTheEndFallsBackToTheStart", numberedWords(40, 38, u"hit"_s), {u"hit"_s}, 156,
                   numberedWords(40, 38, u"hit"_s).left(155) + kEllipsis},
        SnippetRow{"matchAmongFirstSevenWords", numberedWords(40, 6, u"hit"_s), {u"hit"_s}, 40,
                   numberedWords(40, 6, u"hit"_s).left(39) + kEllipsis},
        SnippetRow{"matchAtPositionSevenMoves", numberedWords(40, 7, u"hit"_s), {u"hit"_s}, 40,
                   kEllipsis + numberedWords(40, 7, u"hit"_s).mid(4, 39) + kEllipsis},
        SnippetRow{"noMatchStartsAtTheFirstWord", numberedWords(40), {u"absent"_s}, 40,
                   numberedWords(40).left(39) + kEllipsis},
        SnippetRow{"matchThroughFoldedTokens", numberedWords(40, 20, u"(Reunión)"_s), {u"reunion"_s}, 60,
                   kEllipsis + numberedWords(40, 20, u"(Reunión)"_s).mid(14 * 4, 57) + kEllipsis},
        SnippetRow{"singleLongWordIsTheWholeBody", QString(150, u'x') + u" tail"_s, {u"x"_s}, 140,
                   QString(150, u'x') + kEllipsis}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeetingMemory_Snippet, BodyStaysWithinTheLimitPlusTwoMarks)
{
    for (int position : {0, 7, 19, 30, 39}) {
        const QString text = numberedWords(60, position, u"hit"_s);
        const QString result = snippet(text, {u"hit"_s}, 140);
        EXPECT_LE(result.size(), 142) << position;
        EXPECT_TRUE(result.contains(u"hit"_s)) << position;
    }
}

struct StemRow {
    const char* name;
    QString text;
    QSet<QString> stems;
};

class StemmedTermsTest : public ::testing::TestWithParam<StemRow> {};

TEST_P(StemmedTermsTest, DropsStopWordsAndPluralEndings)
{
    EXPECT_EQ(stemmedTerms(GetParam().text), GetParam().stems);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StemmedTermsTest,
    ::testing::Values(StemRow{"spanishPlurals", u"Decisiones, ciudades y proyectos"_s,
                              {u"decision"_s, u"ciudad"_s, u"proyecto"_s}},
                      StemRow{"tadesEnding", u"libertades"_s, {u"libertad"_s}},
                      StemRow{"englishPluralAndShortWords", u"tasks temas class mes"_s,
                              {u"task"_s, u"tema"_s, u"class"_s, u"mes"_s}},
                      StemRow{"shortWordEndingInSStays", u"bus"_s, {u"bus"_s}},
                      StemRow{"foldedAndDeduplicated", u"Migración MIGRACIÓN migracion"_s, {u"migracion"_s}},
                      StemRow{"onlyStopWordsGiveNothing", u"the meeting"_s, {}},
                      StemRow{"empty", QString(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OpenTaskRow {
    const char* name;
    QString question;
    bool asks;
};

class AsksAboutOpenTasksTest : public ::testing::TestWithParam<OpenTaskRow> {};

TEST_P(AsksAboutOpenTasksTest, WordsAndWholePhrases)
{
    EXPECT_EQ(asksAboutOpenTasks(GetParam().question), GetParam().asks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AsksAboutOpenTasksTest,
    ::testing::Values(OpenTaskRow{"spanishWord", u"¿Qué tengo pendiente?"_s, true},
                      OpenTaskRow{"englishWord", u"Anything OUTSTANDING?"_s, true},
                      OpenTaskRow{"englishPhrase", u"What is still to do?"_s, true},
                      OpenTaskRow{"spanishPhraseWithAccents", u"¿Qué me falta hacer?"_s, true},
                      OpenTaskRow{"phraseAcrossPunctuation", u"Open, items please"_s, true},
                      OpenTaskRow{"lastPhrase", u"list the open items"_s, true},
                      OpenTaskRow{"tasksAloneIsNot", u"tareas"_s, false},
                      OpenTaskRow{"phraseInsideAWordIsNot", u"what is todo"_s, false},
                      OpenTaskRow{"partOfAWordIsNot", u"Pendientemente"_s, false},
                      OpenTaskRow{"empty", QString(), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::MeetingMemory
