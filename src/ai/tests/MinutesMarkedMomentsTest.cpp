#include "ai/MinutesMarkedMoments.h"

#include "ai/internal/MarkedMomentPatterns.h"
#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

MarkerHint hint(MarkerKind kind, double offset, std::optional<QString> note = {}, std::optional<QString> excerpt = {},
                bool isAutomatic = false)
{
    return MarkerHint{kind, offset, std::move(note), std::move(excerpt), isAutomatic};
}

MinutesDTO minutesWithPoints(const QStringList& points, const QStringList& decisions = {})
{
    MinutesDTO minutes;
    minutes.title = u"Weekly sync"_s;
    minutes.participants = {u"Ana"_s};
    minutes.topics = {TopicDTO{u"Budget"_s, points}};
    minutes.decisionsText = decisions;
    return minutes;
}

TEST(MarkedMomentPatterns_Sources, EveryPatternCompiles)
{
    for (const auto& source : MarkedMomentPatterns::sources())
        EXPECT_TRUE(IcuRegex::compile(source.pattern).has_value()) << source.name.toStdString();
}

TEST(AIPrompts_NumberTokens, TakesDigitRunsWithTheirSeparators)
{
    EXPECT_EQ(AIPrompts::numberTokens(u"12 items, 3.5 h, 1,200 €, at 10:30 on 2024-05-01, half 1/2"_s),
              (QSet<QString>{u"12"_s, u"3.5"_s, u"1,200"_s, u"10:30"_s, u"2024-05-01"_s, u"1/2"_s}));
    EXPECT_TRUE(AIPrompts::numberTokens(u"no figures. Trailing dot 5."_s).contains(u"5"_s));
}

struct GroundingRow {
    const char* name;
    QString claim;
    QString source;
    bool grounded;
};

class AIPrompts_IsGrounded : public ::testing::TestWithParam<GroundingRow> {};

TEST_P(AIPrompts_IsGrounded, Row)
{
    EXPECT_EQ(AIPrompts::isGrounded(GetParam().claim, GetParam().source), GetParam().grounded);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AIPrompts_IsGrounded,
    ::testing::Values(
        GroundingRow{"allWordsFound", u"marketing budget cut"_s, u"We cut the marketing budget."_s, true},
        GroundingRow{"pluralsMatch", u"decisions about budgets"_s, u"The decision on the budget."_s, true},
        GroundingRow{"tooFewWords", u"marketing budget cut hiring freeze"_s, u"marketing budget"_s, false},
        GroundingRow{"sixOfTenIsEnough", u"alpha bravo charlie delta echo foxtrot golf hotel india juliet"_s,
                     u"alpha bravo charlie delta echo foxtrot"_s, true},
        GroundingRow{"fiveOfTenIsNot", u"alpha bravo charlie delta echo foxtrot golf hotel india juliet"_s,
                     u"alpha bravo charlie delta echo"_s, false},
        GroundingRow{"missingFigure", u"cut marketing by 15%"_s, u"cut marketing by 10% this quarter"_s, false},
        GroundingRow{"figureAsWritten", u"1,200 units"_s, u"1200 units"_s, false},
        GroundingRow{"onlyStopWords", u"the and of"_s, u"anything"_s, true},
        GroundingRow{"accentsFolded", u"Decisión presupuesto"_s, u"la decision del PRESUPUESTO"_s, true},
        GroundingRow{"shortTermsNeedEquality", u"cost"_s, u"co"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AIPrompts_MinutesUnits, TopicPointsThenDecisionsThenNotes)
{
    MinutesDTO minutes;
    minutes.topics = {TopicDTO{u"Budget"_s, {u"cut 10%"_s, u"review"_s}}, TopicDTO{u"Hiring"_s, {}}};
    minutes.decisionsText = {u"Freeze hiring"_s};
    minutes.notes = u"Next sync Friday"_s;

    EXPECT_EQ(AIPrompts::minutesUnits(minutes),
              (std::vector<AIPrompts::MinutesUnit>{{u"Budget — cut 10%"_s, false},
                                                   {u"Budget — review"_s, false},
                                                   {u"Hiring"_s, false},
                                                   {u"Freeze hiring"_s, true},
                                                   {u"Next sync Friday"_s, false}}));

    minutes.notes = u""_s;
    EXPECT_EQ(AIPrompts::minutesUnits(minutes).size(), 4u);
}

struct CoverageRow {
    const char* name;
    MarkerHint hint;
    QStringList points;
    QStringList decisions;
    bool covered;
};

class AIPrompts_Coverage : public ::testing::TestWithParam<CoverageRow> {};

TEST_P(AIPrompts_Coverage, Row)
{
    const auto& row = GetParam();
    const auto uncovered = AIPrompts::uncoveredMarkedMoments(
        {row.hint}, AIPrompts::minutesUnits(minutesWithPoints(row.points, row.decisions)));
    EXPECT_EQ(uncovered.empty(), row.covered);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AIPrompts_Coverage,
    ::testing::Values(
        CoverageRow{"noTimestampCoversNothing", hint(MarkerKind::important, 750, u"marketing budget"_s),
                    {u"The marketing budget was discussed"_s}, {}, false},
        CoverageRow{"sameWholeSecond", hint(MarkerKind::important, 750.9, u"marketing budget"_s),
                    {u"[12:30] The marketing budget was discussed"_s}, {}, true},
        CoverageRow{"nextSecondDoesNotCover", hint(MarkerKind::important, 750.9, u"marketing budget"_s),
                    {u"[12:31] The marketing budget was discussed"_s}, {}, false},
        CoverageRow{"decisionNeedsDecisionWording", hint(MarkerKind::decision, 750, u"marketing budget"_s),
                    {u"[12:30] The marketing budget was discussed"_s}, {}, false},
        CoverageRow{"decisionWordingFolded", hint(MarkerKind::decision, 750, u"marketing budget"_s),
                    {u"[12:30] Decisión: marketing budget"_s}, {}, true},
        CoverageRow{"decisionUnitNeedsNoWording", hint(MarkerKind::decision, 750, u"marketing budget"_s), {},
                    {u"12:30 Marketing budget goes ahead"_s}, true},
        CoverageRow{"punctuationNoteLeavesItToTheExcerpt",
                    hint(MarkerKind::important, 750, u"?!…"_s, u"the supplier contract renewal"_s),
                    {u"[12:30] Supplier contract renewal"_s}, {}, true},
        CoverageRow{"missingFigureInNote", hint(MarkerKind::important, 750, u"cut marketing 15%"_s),
                    {u"[12:30] cut marketing spending, marketing cut agreed"_s}, {}, false},
        CoverageRow{"stopWordNoteIsGrounded", hint(MarkerKind::important, 750, u"this and that"_s),
                    {u"[12:30] Anything at all"_s}, {}, true},
        CoverageRow{"noExcerptAndNoNote", hint(MarkerKind::important, 750), {u"[12:30] Anything"_s}, {}, true},
        CoverageRow{"singleExcerptTermNeeded", hint(MarkerKind::important, 750, {}, u"the roadmap"_s),
                    {u"[12:30] Pricing"_s}, {}, false},
        CoverageRow{"singleExcerptTermFound", hint(MarkerKind::important, 750, {}, u"the roadmaps"_s),
                    {u"[12:30] Roadmap review"_s}, {}, true},
        CoverageRow{"twoOfManyExcerptTerms", hint(MarkerKind::important, 750, {}, u"pricing tiers launch date europe"_s),
                    {u"[12:30] Launch in Europe"_s}, {}, true},
        CoverageRow{"oneOfManyExcerptTerms", hint(MarkerKind::important, 750, {}, u"pricing tiers launch date europe"_s),
                    {u"[12:30] Launch plans"_s}, {}, false},
        CoverageRow{"automaticNeverListed", hint(MarkerKind::important, 750, u"budget"_s, {}, true), {}, {}, true},
        CoverageRow{"taskNeverListed", hint(MarkerKind::task, 750, u"budget"_s), {}, {}, true},
        CoverageRow{"questionNeverListed", hint(MarkerKind::question, 750), {}, {}, true},
        CoverageRow{"followUpNeverListed", hint(MarkerKind::followUp, 750), {}, {}, true},
        CoverageRow{"noteNeverListed", hint(MarkerKind::note, 750), {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AIPrompts_Explanation, MatchesTheWholeSecondOfAnyOffset)
{
    const MarkedMomentExplanationDTO first{{10.0, 75.4}, u"A"_s, u"said"_s, u"why"_s};
    const MarkedMomentExplanationDTO second{{75.0}, u"B"_s, u"said"_s, u"why"_s};

    EXPECT_EQ(AIPrompts::explanation(hint(MarkerKind::important, 75.9), {first, second}), first);
    EXPECT_EQ(AIPrompts::explanation(hint(MarkerKind::important, 76.0), {first, second}), std::nullopt);
    EXPECT_EQ(AIPrompts::explanation(hint(MarkerKind::important, std::nan("")), {first}), std::nullopt);
}

struct LocalizationRow {
    const char* name;
    std::optional<QString> language;
    QString heading;
    QString importantLabel;
    QString decisionLabel;
};

class AIPrompts_Localization : public ::testing::TestWithParam<LocalizationRow> {};

TEST_P(AIPrompts_Localization, HeadingAndLabels)
{
    const auto& row = GetParam();
    EXPECT_EQ(AIPrompts::markedMomentsHeading(row.language), row.heading);
    EXPECT_EQ(AIPrompts::markerKindLabel(MarkerKind::important, row.language), row.importantLabel);
    EXPECT_EQ(AIPrompts::markerKindLabel(MarkerKind::decision, row.language), row.decisionLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AIPrompts_Localization,
    ::testing::Values(
        LocalizationRow{"none", std::nullopt, u"Marked moments"_s, u"Important"_s, u"Decision"_s},
        LocalizationRow{"es", u"es"_s, u"Momentos marcados"_s, u"Importante"_s, u"Decisión"_s},
        LocalizationRow{"ptBR", u"pt-BR"_s, u"Momentos marcados"_s, u"Importante"_s, u"Decisão"_s},
        LocalizationRow{"fr", u"fr"_s, u"Moments marqués"_s, u"Important"_s, u"Décision"_s},
        LocalizationRow{"de", u"de-AT"_s, u"Markierte Momente"_s, u"Wichtig"_s, u"Entscheidung"_s},
        LocalizationRow{"it", u"it"_s, u"Momenti segnati"_s, u"Importante"_s, u"Decisione"_s},
        LocalizationRow{"ja", u"ja"_s, u"マークした瞬間"_s, u"重要"_s, u"決定"_s},
        LocalizationRow{"ko", u"ko"_s, u"표시한 순간"_s, u"중요"_s, u"결정"_s},
        LocalizationRow{"zhCN", u"zh-CN"_s, u"标记的时刻"_s, u"重要"_s, u"决定"_s},
        LocalizationRow{"zhTW", u"zh-TW"_s, u"標記的時刻"_s, u"重要"_s, u"決定"_s},
        LocalizationRow{"da", u"da"_s, u"Markerede øjeblikke"_s, u"Vigtigt"_s, u"Beslutning"_s},
        LocalizationRow{"nl", u"nl"_s, u"Gemarkeerde momenten"_s, u"Belangrijk"_s, u"Besluit"_s},
        LocalizationRow{"nb", u"nb"_s, u"Markerte øyeblikk"_s, u"Viktig"_s, u"Beslutning"_s},
        LocalizationRow{"noIsNotNb", u"no"_s, u"Marked moments"_s, u"Important"_s, u"Decision"_s},
        LocalizationRow{"sv", u"sv"_s, u"Markerade ögonblick"_s, u"Viktigt"_s, u"Beslut"_s},
        LocalizationRow{"tr", u"tr"_s, u"İşaretlenen anlar"_s, u"Önemli"_s, u"Karar"_s},
        LocalizationRow{"vi", u"vi"_s, u"Những khoảnh khắc đã đánh dấu"_s, u"Quan trọng"_s, u"Quyết định"_s},
        LocalizationRow{"ru", u"ru"_s, u"Marked moments"_s, u"Important"_s, u"Decision"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AIPrompts_MarkerKindLabel, EveryKindInSpanishAndEnglish)
{
    const std::vector<std::pair<MarkerKind, QString>> spanish{
        {MarkerKind::important, u"Importante"_s}, {MarkerKind::task, u"Tarea"_s},
        {MarkerKind::decision, u"Decisión"_s},    {MarkerKind::question, u"Pregunta"_s},
        {MarkerKind::followUp, u"Seguimiento"_s}, {MarkerKind::note, u"Nota"_s}};
    for (const auto& [kind, label] : spanish)
        EXPECT_EQ(AIPrompts::markerKindLabel(kind, u"es"_s), label);
    EXPECT_EQ(AIPrompts::markerKindLabel(MarkerKind::followUp, std::nullopt), u"Follow-up"_s);
    EXPECT_EQ(AIPrompts::markerKindLabel(MarkerKind::task, u"ko"_s), u"할 일"_s);
}

TEST(AIPrompts_MarkedMomentLine, NoteElseQuotedExcerptElseNothing)
{
    EXPECT_EQ(AIPrompts::markedMomentLine(hint(MarkerKind::important, 75, u"Budget cut"_s, u"we cut"_s), u"es"_s),
              u"[01:15] Importante — Budget cut"_s);
    EXPECT_EQ(AIPrompts::markedMomentLine(hint(MarkerKind::decision, 3725, u"  "_s, u"we agreed"_s), std::nullopt),
              u"[1:02:05] Decision — \"we agreed\""_s);
    EXPECT_EQ(AIPrompts::markedMomentLine(hint(MarkerKind::important, 5), std::nullopt), u"[00:05] Important"_s);
    const QString longNote(70, u'a');
    EXPECT_EQ(AIPrompts::markedMomentLine(hint(MarkerKind::important, 5, longNote), std::nullopt),
              u"[00:05] Important — "_s + QString(59, u'a') + u"…"_s);
}

TEST(AIPrompts_AddingMissingMarkedMoments, ListsUncoveredMomentsUnderALastTopic)
{
    // Given minutes that quote no time, two decision moments explained together, one of another
    // kind with the same explanation, and one without explanation
    const MinutesDTO minutes = minutesWithPoints({u"Budget reviewed"_s}, {u"Hire two people"_s});
    const MarkedMomentExplanationDTO shared{{75.0, 100.0}, u"Price rise"_s, u"Prices go up 5%."_s, u"Affects sales."_s};
    const std::vector<MarkerHint> hints{
        hint(MarkerKind::decision, 75.2, u"price"_s),  hint(MarkerKind::decision, 100.7, u"price again"_s),
        hint(MarkerKind::important, 100.1, u"same"_s), hint(MarkerKind::important, 200, u"Launch date"_s),
        hint(MarkerKind::task, 210, u"send deck"_s)};

    // When
    const MinutesDTO repaired = AIPrompts::addingMissingMarkedMoments(minutes, hints, u"es"_s, {shared});

    // Then
    ASSERT_EQ(repaired.topics.size(), 2u);
    EXPECT_EQ(repaired.topics[0].title, u"Budget"_s);
    EXPECT_EQ(repaired.topics[1].title, u"Momentos marcados"_s);
    EXPECT_EQ(repaired.topics[1].points,
              (QStringList{u"[01:15] [01:40] Decisión — Price rise: Prices go up 5%."_s,
                           u"[01:40] Importante — Price rise: Prices go up 5%."_s,
                           u"[03:20] Importante — Launch date"_s}));
    EXPECT_EQ(repaired.title, minutes.title);
    EXPECT_EQ(repaired.participants, minutes.participants);
    EXPECT_EQ(repaired.decisionsText, minutes.decisionsText);
    EXPECT_EQ(repaired.notes, minutes.notes);
}

TEST(AIPrompts_AddingMissingMarkedMoments, CoveredMinutesStayUnchanged)
{
    const MinutesDTO minutes = minutesWithPoints({u"[03:20] Launch date set for May"_s});
    const MinutesDTO repaired = AIPrompts::addingMissingMarkedMoments(
        minutes, {hint(MarkerKind::important, 200, u"Launch date"_s)}, std::nullopt, {});
    EXPECT_EQ(repaired.topics.size(), 1u);
    EXPECT_EQ(repaired.topics[0].points, minutes.topics[0].points);
}

} // namespace
} // namespace tessaro
