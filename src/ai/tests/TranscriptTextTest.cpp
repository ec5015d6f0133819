#include "ai/TranscriptText.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TranscriptSegmentDTO segment(double start, const QString& text, Speaker speaker = Speaker::unknown,
                             qint64 speakerIndex = 0, std::optional<QString> speakerName = std::nullopt)
{
    return {text, start, start + 5, speaker, speakerIndex, std::move(speakerName)};
}

// Prompt transcript

struct PromptTranscriptCase {
    const char* name;
    std::vector<TranscriptSegmentDTO> segments;
    std::optional<qsizetype> limit;
    QString expected;
};

class PromptTranscriptTest : public ::testing::TestWithParam<PromptTranscriptCase> {};

TEST_P(PromptTranscriptTest, PromptTranscript_RendersTimeSpeakerAndText)
{
    EXPECT_EQ(TranscriptText::promptTranscript(GetParam().segments, GetParam().limit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PromptTranscriptTest,
    ::testing::Values(
        PromptTranscriptCase{"empty", {}, std::nullopt, QString()},
        PromptTranscriptCase{"secondsRoundDown", {segment(59.9, u"Hola."_s, Speaker::me)}, std::nullopt,
                             u"[00:59] [You] Hola."_s},
        PromptTranscriptCase{"fromOneHour", {segment(3600, u"Fin."_s, Speaker::remote)}, std::nullopt,
                             u"[1:00:00] [Others] Fin."_s},
        PromptTranscriptCase{"sideWordBelowIndexOne", {segment(0, u"a"_s, Speaker::me, 0, u"Ana"_s)}, std::nullopt,
                             u"[00:00] [You] a"_s},
        PromptTranscriptCase{"unknownSide", {segment(0, u"a"_s)}, std::nullopt, u"[00:00] [Speaker] a"_s},
        PromptTranscriptCase{"namedSpeakerTrimmed", {segment(61, u"b"_s, Speaker::remote, 2, u"  Ana \n"_s)},
                             std::nullopt, u"[01:01] [Ana] b"_s},
        PromptTranscriptCase{"blankNameIsNumbered", {segment(61, u"b"_s, Speaker::remote, 3, u"   "_s)}, std::nullopt,
                             u"[01:01] [Speaker 3] b"_s},
        PromptTranscriptCase{"linesJoinedWithLineFeeds",
                             {segment(0, u"uno"_s, Speaker::me), segment(5, u"dos"_s, Speaker::remote)}, std::nullopt,
                             u"[00:00] [You] uno\n[00:05] [Others] dos"_s},
        PromptTranscriptCase{"withinLimitUnchanged", {segment(0, u"uno"_s, Speaker::me)}, 19, u"[00:00] [You] uno"_s},
        // Prefixes of 14 characters each plus a line feed: (40 - 30) / 2 = 5 characters of text each.
        PromptTranscriptCase{"equalShares",
                             {segment(0, u"abcdefghij"_s, Speaker::me), segment(5, u"klmnopqrst"_s, Speaker::me)}, 40,
                             u"[00:00] [You] abcde\n[00:05] [You] klmno"_s},
        PromptTranscriptCase{"sharesCountCharacters",
                             {segment(0, u"e\u0301e\u0301e\u0301e\u0301"_s, Speaker::me)}, 16,
                             u"[00:00] [You] e\u0301"_s},
        PromptTranscriptCase{"limitBelowPrefixesKeepsPrefixes",
                             {segment(0, u"abcdefghij"_s, Speaker::me), segment(5, u"klmnopqrst"_s, Speaker::me)}, 10,
                             u"[00:00] [You] \n[00:05] [You] "_s}),
    [](const auto& info) { return std::string(info.param.name); });

// Comparison key, line collapsing and scalars

struct TextCase {
    const char* name;
    QString text;
    QString expected;
};

class MatchKeyTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MatchKeyTest, MatchKey_KeepsLowercaseUnaccentedWords)
{
    EXPECT_EQ(TranscriptText::matchKey(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchKeyTest,
    ::testing::Values(TextCase{"punctuationOnly", u" ¡¿...?! — “” "_s, QString()},
                      TextCase{"mixed", u"¡Reunión, ÉXITO!  ¿Sí?"_s, u"reunion exito si"_s},
                      TextCase{"accentedCapital", u"ÁRBOL Ñandú"_s, u"arbol nandu"_s},
                      TextCase{"digitsKept", u"Q3: +15% (2026)"_s, u"q3 15 2026"_s},
                      TextCase{"lineBreaksAndTabs", u"uno\n\tdos\r\ntres"_s, u"uno dos tres"_s},
                      TextCase{"hyphenSplits", u"follow-up"_s, u"follow up"_s},
                      TextCase{"wideScriptKept", u"会議、予算。"_s, u"会議 予算"_s}),
    [](const auto& info) { return std::string(info.param.name); });

class CollapsingLinesTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CollapsingLinesTest, CollapsingLines_JoinsNonEmptyLines)
{
    EXPECT_EQ(TranscriptText::collapsingLines(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollapsingLinesTest,
    ::testing::Values(TextCase{"blankLinesBetween", u"uno\n\n\n\ndos"_s, u"uno dos"_s},
                      TextCase{"crLfAndUnicodeBreaks", u"a\r\nb\u2028c\u2029d\u0085e\x0B" u"f\x0Cg"_s,
                               u"a b c d e f g"_s},
                      TextCase{"spacesKeptInsideLines", u"  a  \n b "_s, u"  a    b "_s},
                      TextCase{"onlyBreaks", u"\n\r\n"_s, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptText_AlphanumericsOrSpaces, EachScalarAloneOrASpace)
{
    EXPECT_EQ(TranscriptText::alphanumericsOrSpaces(u"a-1 é😀"_s),
              (QStringList{u"a"_s, u" "_s, u"1"_s, u" "_s, u"é"_s, u" "_s}));
    EXPECT_EQ(TranscriptText::alphanumericsOrSpaces(u"e\u0301"_s), (QStringList{u"e"_s, u"\u0301"_s}));
}

TEST(TranscriptText_SpeakerWord, NamesEachSide)
{
    EXPECT_EQ(TranscriptText::speakerWord(Speaker::me), u"You"_s);
    EXPECT_EQ(TranscriptText::speakerWord(Speaker::remote), u"Others"_s);
    EXPECT_EQ(TranscriptText::speakerWord(Speaker::unknown), u"Speaker"_s);
}

// Sentences and items

struct FirstSentencesCase {
    const char* name;
    QString text;
    int sentences;
    int characters;
    QString expected;
};

class FirstSentencesTest : public ::testing::TestWithParam<FirstSentencesCase> {};

TEST_P(FirstSentencesTest, FirstSentences_ShortensToSentencesAndLength)
{
    const auto& row = GetParam();
    EXPECT_EQ(TranscriptText::firstSentences(row.text, row.sentences, row.characters), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstSentencesTest,
    ::testing::Values(
        FirstSentencesCase{"firstOfSeveral", u"Uno dos. Tres cuatro! Cinco?"_s, 1, 220, u"Uno dos."_s},
        FirstSentencesCase{"twoOfSeveral", u"Uno dos. Tres cuatro! Cinco?"_s, 2, 220, u"Uno dos. Tres cuatro!"_s},
        FirstSentencesCase{"linesCollapsed", u"  Uno\n\ndos.\nTres. "_s, 1, 220, u"Uno dos."_s},
        FirstSentencesCase{"closingQuoteStays", u"Dijo “vamos.” Luego se fue."_s, 1, 220, u"Dijo “vamos.”"_s},
        FirstSentencesCase{"closingParenthesisStays", u"Era así (creo). Y más."_s, 1, 220, u"Era así (creo)."_s},
        FirstSentencesCase{"ellipsisEnds", u"Bueno… ya veremos."_s, 1, 220, u"Bueno…"_s},
        FirstSentencesCase{"decimalPointIsNoEnd", u"Subió 2.5 puntos. Bien."_s, 1, 220, u"Subió 2.5 puntos."_s},
        FirstSentencesCase{"noEndTakesAll", u"sin punto final"_s, 1, 220, u"sin punto final"_s},
        FirstSentencesCase{"cutAtLastSpace", u"Uno dos tres cuatro, cinco seis."_s, 1, 20, u"Uno dos tres…"_s},
        FirstSentencesCase{"cutTrimsPunctuation", u"Alfa beta, gamma delta épsilon."_s, 1, 12, u"Alfa beta…"_s},
        FirstSentencesCase{"emptyText", QString(), 1, 220, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptText_FirstSentences, LongTextWithoutSpaceKeepsLimitMinusOneAndEllipsis)
{
    // Given 500 characters without a sentence end or a space
    const QString text(500, u'x');

    // When it is shortened to 220 characters
    const QString shortened = TranscriptText::firstSentences(text, 1, 220);

    // Then the first 219 remain, followed by an ellipsis
    EXPECT_EQ(shortened, QString(219, u'x') + u'…');
}

class CleanedItemTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CleanedItemTextTest, CleanedItemText_RemovesTagsAndMarks)
{
    EXPECT_EQ(TranscriptText::cleanedItemText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CleanedItemTextTest,
    ::testing::Values(TextCase{"tagsAndDash", u"[12:30] [Ana] - Revisar el presupuesto"_s, u"Revisar el presupuesto"_s},
                      TextCase{"markdown", u"**Plan de lanzamiento**"_s, u"Plan de lanzamiento"_s},
                      TextCase{"quotes", u"« “Hola” »"_s, u"Hola"_s},
                      TextCase{"heading", u"## Riesgos"_s, u"Riesgos"_s},
                      TextCase{"innerTagStays", u"Ver [nota] luego"_s, u"Ver [nota] luego"_s},
                      TextCase{"lines", u"Primera\nsegunda"_s, u"Primera segunda"_s},
                      TextCase{"onlyTagAndQuotes", u"[01:02] \"\""_s, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

struct TruncatedCase {
    const char* name;
    QString text;
    bool truncated;
};

class LooksTruncatedTest : public ::testing::TestWithParam<TruncatedCase> {};

TEST_P(LooksTruncatedTest, LooksTruncated_FindsFragments)
{
    EXPECT_EQ(TranscriptText::looksTruncated(GetParam().text), GetParam().truncated);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LooksTruncatedTest,
    ::testing::Values(TruncatedCase{"empty", QString(), true}, TruncatedCase{"spaces", u"   "_s, true},
                      TruncatedCase{"threeStops", u"Revisamos el plan..."_s, true},
                      TruncatedCase{"ellipsis", u"Revisamos el plan…"_s, true},
                      TruncatedCase{"ellipsisAfterSpaces", u"Revisamos el plan…  "_s, true},
                      TruncatedCase{"lowercaseStart", u"y luego revisamos el plan"_s, true},
                      TruncatedCase{"uppercaseStart", u"Revisamos el plan"_s, false},
                      TruncatedCase{"uppercaseWithoutEnd", u"Revisamos el plan y"_s, false},
                      TruncatedCase{"innerCapitalBrand", u"iPhone llega en otoño"_s, false},
                      TruncatedCase{"digitStart", u"3 equipos revisan"_s, false},
                      TruncatedCase{"punctuationStart", u"¿qué pasó?"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Language

struct LanguageCase {
    const char* name;
    QString text;
    std::optional<QString> language;
    bool passes;
};

class IsInLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(IsInLanguageTest, IsInLanguage_FailsOnlyForAnotherSureLanguage)
{
    EXPECT_EQ(TranscriptText::isInLanguage(GetParam().text, GetParam().language), GetParam().passes);
}

const QString spanishText =
    u"El equipo revisó el presupuesto del próximo trimestre y acordó reducir los gastos de viaje "
    u"mientras se mantiene la inversión en la campaña de marketing para los clientes nuevos."_s;
const QString englishText =
    u"The team reviewed the budget for the next quarter and agreed to reduce travel expenses "
    u"while keeping the investment in the marketing campaign for new customers."_s;

const QString traditionalChineseText =
    u"團隊檢討了下一季的預算，並同意減少差旅費用，同時維持對新客戶行銷活動的投資。會議結束前，大家確認了時程與負責人。"_s;

INSTANTIATE_TEST_SUITE_P(
    Cases, IsInLanguageTest,
    ::testing::Values(LanguageCase{"noLanguage", englishText, std::nullopt, true},
                      LanguageCase{"expected", spanishText, u"es-ES"_s, true},
                      LanguageCase{"anotherLanguage", englishText, u"es"_s, false},
                      LanguageCase{"unsureShortText", u"OK"_s, u"es"_s, true},
                      LanguageCase{"identifierWithoutLanguage", englishText, u"123"_s, true},
                      LanguageCase{"traditionalChineseIsChinese", traditionalChineseText, u"zh-Hans"_s, true},
                      LanguageCase{"chineseIsNotEnglish", traditionalChineseText, u"en-US"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Content words and tolerant matching

TEST(TranscriptText_ContentWords, DropsStopWordsAndTokensWithoutLetters)
{
    EXPECT_EQ(TranscriptText::contentWords(u"El presupuesto de 2026 y las Métricas del Q3, para el equipo."_s),
              (QSet<QString>{u"presupuesto"_s, u"metricas"_s, u"q3"_s, u"equipo"_s}));
    EXPECT_TRUE(TranscriptText::contentWords(u"de la y el, 42"_s).isEmpty());
}

struct FuzzyCase {
    const char* name;
    QString word;
    QSet<QString> words;
    bool contained;
};

class FuzzyContainsTest : public ::testing::TestWithParam<FuzzyCase> {};

TEST_P(FuzzyContainsTest, FuzzyContains_MatchesShortEndings)
{
    EXPECT_EQ(TranscriptText::fuzzyContains(GetParam().word, GetParam().words), GetParam().contained);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FuzzyContainsTest,
    ::testing::Values(FuzzyCase{"sameWord", u"api"_s, {u"api"_s}, true},
                      FuzzyCase{"shortWordsOnlyEqual", u"api"_s, {u"apis"_s}, false},
                      FuzzyCase{"shortInSetOnlyEqual", u"apis"_s, {u"api"_s}, false},
                      FuzzyCase{"plural", u"plan"_s, {u"planes"_s}, true},
                      FuzzyCase{"singularOfPlural", u"planes"_s, {u"plan"_s}, true},
                      FuzzyCase{"threeExtraCharacters", u"plan"_s, {u"planeta"_s}, false},
                      FuzzyCase{"differentStart", u"plan"_s, {u"uplan"_s}, false},
                      FuzzyCase{"emptySet", u"plan"_s, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptText_FuzzyIntersection, KeepsMembersOfTheFirstSet)
{
    EXPECT_EQ(TranscriptText::fuzzyIntersection({u"clientes"_s, u"equipo"_s, u"api"_s}, {u"cliente"_s, u"apis"_s}),
              QSet<QString>{u"clientes"_s});
}

} // namespace
} // namespace tessaro
