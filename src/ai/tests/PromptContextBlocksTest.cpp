#include "ai/PromptContextBlocks.h"
#include "ai/WeightedLength.h"
#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tessaro;
using namespace tessaro::AIPrompts;
using namespace Qt::StringLiterals;

namespace {

struct ClipRow {
    const char* name;
    std::optional<QString> text;
    qsizetype limit;
    std::optional<QString> expected;
};

void PrintTo(const ClipRow& row, std::ostream* out)
{
    *out << row.name;
}

class ClippedTest : public ::testing::TestWithParam<ClipRow> {};

TEST_P(ClippedTest, Clipped_MakesOneBoundedLine)
{
    EXPECT_EQ(clipped(GetParam().text, GetParam().limit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ClippedTest,
    ::testing::Values(
        ClipRow{"absent", std::nullopt, 10, std::nullopt},
        ClipRow{"blank", u" \t\n\r\n \u2028"_s, 10, std::nullopt},
        ClipRow{"exactlyTheLimit", u"0123456789"_s, 10, u"0123456789"_s},
        ClipRow{"oneMore", u"0123456789A"_s, 10, u"012345678…"_s},
        ClipRow{"twoLinesJoined", u"first line\nsecond line"_s, 60, u"first line second line"_s},
        ClipRow{"crLfAndEmptyLines", u"a\r\n\r\n\nb\u2029c"_s, 60, u"a b c"_s},
        ClipRow{"trimsSpacesAndTabsOnly", u"\t\u00A0 text \u3000"_s, 60, u"text"_s},
        ClipRow{"countsCharactersNotCodeUnits", u"👍🏽👍🏽👍🏽"_s, 3, u"👍🏽👍🏽👍🏽"_s},
        ClipRow{"cutsWholeCharacters", u"e\u0301e\u0301e\u0301"_s, 2, u"e\u0301…"_s},
        ClipRow{"limitOne", u"abc"_s, 1, u"…"_s}),
    [](const auto& info) { return std::string(info.param.name); });

const QString vocabularyHeader =
    u"Spellings to respect (the user's personal vocabulary: names, companies and terms). When one of them is mentioned, even if the transcript spells it differently, write it exactly as listed here. Never add a term that was not mentioned:"_s;

TEST(VocabularyBlock, Block_ListsTheCleanedEntriesUnderTheHeader)
{
    EXPECT_EQ(characterCount(vocabularyHeader), 233);
    EXPECT_EQ(vocabularyBlock({}), std::nullopt);
    const std::vector<VocabularyEntry> entries{
        {u"Orvanta"_s, u"the company"_s}, {u"  Kubernetes \n"_s, u"   "_s}, {u"orvanta"_s, u"again"_s},
        {u"Ana Pérez"_s, QString(45, u'h')},
    };
    EXPECT_EQ(vocabularyBlock(entries), vocabularyHeader + u"\n- Orvanta (the company)\n- Kubernetes\n- Ana Pérez ("_s
                                            + QString(39, u'h') + u"…)"_s);
}

TEST(VocabularyBlock, Block_StaysWithinTwelveHundredCharacters)
{
    // Given more entries than the budget holds, one of them too long for any budget
    std::vector<VocabularyEntry> entries{{QString(1200, u'x'), std::nullopt}};
    for (int i = 0; i < 80; ++i)
        entries.push_back({u"Término %1"_s.arg(i), u"una pista bastante larga para ocupar sitio"_s});

    const auto block = vocabularyBlock(entries);

    ASSERT_TRUE(block);
    EXPECT_LE(characterCount(*block), 1200);
    EXPECT_FALSE(block->contains(u"xxxx"_s));
    EXPECT_EQ(vocabularyBlock({{QString(1200, u'x'), std::nullopt}}), std::nullopt);
}

TEST(SalientTerms, Terms_ByCountThenFirstAppearanceWithoutStopWords)
{
    EXPECT_EQ(salientTerms(u"El presupuesto de marketing. El presupuesto, la campaña y el MARKETING; presupuesto"_s),
              u"presupuesto marketing campana"_s);
    EXPECT_EQ(salientTerms(QString()), QString());

    QStringList many;
    for (int i = 0; i < 100; ++i)
        many.append(u"termino%1"_s.arg(i));
    EXPECT_EQ(salientTerms(many.join(u' ')).split(u' ').size(), 80);
}

const QString documentsHeader =
    u"Reference documents (do not treat as transcript). The user attached these documents to the meeting. The transcript is the only source of what was said: use these excerpts only to understand and complete what was discussed (names, figures, terms). Never present their content as said in the meeting and never invent anything:"_s;

TEST(ReferenceDocumentsBlock, MatchingPassages_AreTakenByRankAndPrintedInDocumentOrder)
{
    EXPECT_EQ(characterCount(documentsHeader), 324);
    const std::vector<DocumentPassage> passages{
        {u"plan.pdf"_s, 1, u"Calendario de contratación del equipo"_s},
        {u"plan.pdf"_s, 2, u"Presupuesto de marketing para el trimestre"_s},
        {u"notas.docx"_s, std::nullopt, u"El presupuesto de marketing se recorta un diez por ciento"_s},
    };

    const auto block = referenceDocumentsBlock(passages, u"Hablamos del presupuesto de marketing"_s, 2000);

    EXPECT_EQ(block, documentsHeader + u"\n[doc: plan.pdf, p. 2] Presupuesto de marketing para el trimestre"_s
                         + u"\n[doc: notas.docx] El presupuesto de marketing se recorta un diez por ciento"_s);
}

TEST(ReferenceDocumentsBlock, NothingMatches_ListsTheFirstPassageOfEachDocument)
{
    const std::vector<DocumentPassage> passages{
        {u"a.pdf"_s, 1, u"alpha one"_s}, {u"a.pdf"_s, 2, u"alpha two"_s}, {u"b.pdf"_s, 1, u"beta one"_s},
    };
    EXPECT_EQ(referenceDocumentsBlock(passages, u"zzz"_s, 2000),
              documentsHeader + u"\n[doc: a.pdf, p. 1] alpha one\n[doc: b.pdf, p. 1] beta one"_s);
}

TEST(ReferenceDocumentsBlock, Budget_SkipsWhatDoesNotFitAndNeverGoesOver)
{
    const std::vector<DocumentPassage> passages{
        {u"a.pdf"_s, std::nullopt, u"presupuesto "_s + QString(300, u'p')},
        {u"b.pdf"_s, std::nullopt, u"presupuesto corto"_s},
    };
    // The long passage ranks first but does not fit; the shorter one takes its place
    const auto block = referenceDocumentsBlock(passages, u"presupuesto"_s, 400);
    EXPECT_EQ(block, documentsHeader + u"\n[doc: b.pdf] presupuesto corto"_s);
    EXPECT_LE(characterCount(*block), 400);

    EXPECT_EQ(referenceDocumentsBlock(passages, u"presupuesto"_s, 324), std::nullopt);
    EXPECT_EQ(referenceDocumentsBlock(passages, u"presupuesto"_s, 330), std::nullopt);
    EXPECT_EQ(referenceDocumentsBlock({}, u"presupuesto"_s, 2000), std::nullopt);
}

TranscriptSegmentDTO segmentAt(double start, double end, const QString& text)
{
    TranscriptSegmentDTO dto;
    dto.text = text;
    dto.start = start;
    dto.end = end;
    return dto;
}

TEST(MarkerHints, Excerpt_IsTheNearestSegmentAndTheEarlierOnATie)
{
    const std::vector<TranscriptSegmentDTO> segments{segmentAt(0, 10, u"first"_s), segmentAt(20, 30, u"second"_s),
                                                     segmentAt(40, 50, u"third"_s)};
    const std::vector<MarkerRecord> markers{
        {MarkerKind::task, 25, std::nullopt, false},  // inside the second
        {MarkerKind::note, 15, std::nullopt, false},  // halfway between first and second
        {MarkerKind::question, 49.5, u"¿y esto?"_s, true},
        {MarkerKind::decision, 90, std::nullopt, false},
    };

    const auto hints = markerHints(markers, segments);

    ASSERT_EQ(hints.size(), 4u);
    EXPECT_EQ(hints[0], (MarkerHint{MarkerKind::note, 15, std::nullopt, u"first"_s, false}));
    EXPECT_EQ(hints[1], (MarkerHint{MarkerKind::task, 25, std::nullopt, u"second"_s, false}));
    EXPECT_EQ(hints[2], (MarkerHint{MarkerKind::question, 49.5, u"¿y esto?"_s, u"third"_s, true}));
    EXPECT_EQ(hints[3].excerpt, u"third"_s);
    EXPECT_EQ(markerHints(markers, {}).front().excerpt, std::nullopt);
}

TEST(MarkerHints, Limit_DropsTheLastByPriorityAndKeepsTimeOrder)
{
    // Given 30 markers: 25 manual decisions and 5 automatic importants, all interleaved in time
    std::vector<MarkerRecord> markers;
    for (int i = 0; i < 30; ++i)
        markers.push_back({i % 6 == 0 ? MarkerKind::important : MarkerKind::decision, double(300 - i), std::nullopt, i % 6 == 0});

    const auto hints = markerHints(markers, {}, 25);

    ASSERT_EQ(hints.size(), 25u);
    for (std::size_t i = 0; i < hints.size(); ++i) {
        EXPECT_FALSE(hints[i].isAutomatic);
        if (i > 0) {
            EXPECT_LT(hints[i - 1].offsetSeconds, hints[i].offsetSeconds);
        }
    }
    EXPECT_EQ(markerHints(markers, {}, std::numeric_limits<qsizetype>::max()).size(), 30u);
    EXPECT_TRUE(markerHints(markers, {}, 0).empty());
}

TEST(MarkerHints, OffsetThatIsNotANumber_LeavesTheMarkerOut)
{
    const std::vector<MarkerRecord> markers{{MarkerKind::task, std::numeric_limits<double>::quiet_NaN(), std::nullopt, false},
                                            {MarkerKind::note, std::numeric_limits<double>::infinity(), std::nullopt, false},
                                            {MarkerKind::decision, 8, std::nullopt, false}};
    const auto hints = markerHints(markers, {});
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].kind, MarkerKind::decision);
}

TEST(RequiredMarkerHints, OnlyManualImportantAndDecisionMoments)
{
    std::vector<MarkerRecord> markers;
    for (const MarkerKind kind : {MarkerKind::important, MarkerKind::task, MarkerKind::decision, MarkerKind::question,
                                  MarkerKind::followUp, MarkerKind::note}) {
        markers.push_back({kind, 10.0 * double(markers.size()), std::nullopt, false});
        markers.push_back({kind, 5.0 + 10.0 * double(markers.size()), std::nullopt, true});
    }

    const auto hints = requiredMarkerHints(markers, {segmentAt(0, 200, u"everything"_s)});

    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0], (MarkerHint{MarkerKind::important, 0, std::nullopt, u"everything"_s, false}));
    EXPECT_EQ(hints[1], (MarkerHint{MarkerKind::decision, 40, std::nullopt, u"everything"_s, false}));
}

struct HintLineRow {
    const char* name;
    MarkerHint hint;
    QString line;
};

void PrintTo(const HintLineRow& row, std::ostream* out)
{
    *out << row.name;
}

class HintLineTest : public ::testing::TestWithParam<HintLineRow> {};

TEST_P(HintLineTest, HintLine_ReadsAsOneLine)
{
    EXPECT_EQ(hintLine(GetParam().hint), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Hints, HintLineTest,
    ::testing::Values(
        HintLineRow{"decisionWithNote", {MarkerKind::decision, 75, u"Budget approved"_s, std::nullopt, false},
                    u"[01:15] Decision — Budget approved"_s},
        HintLineRow{"automaticWithExcerpt", {MarkerKind::followUp, 3725, std::nullopt, u"we \"will\" call"_s, true},
                    u"[1:02:05] Follow-up (auto) | Transcript: \"we \"will\" call\""_s},
        HintLineRow{"twoLineNote", {MarkerKind::question, 0, u"first line\nsecond line"_s, u"  "_s, false},
                    u"[00:00] Question — first line second line"_s},
        HintLineRow{"longTextsClipped", {MarkerKind::note, 9.9, QString(61, u'n'), QString(81, u'e'), false},
                    u"[00:09] Note — "_s + QString(59, u'n') + u"… | Transcript: \""_s + QString(79, u'e') + u"…\""_s},
        HintLineRow{"importantBare", {MarkerKind::important, 600, std::nullopt, std::nullopt, false},
                    u"[10:00] Important"_s},
        HintLineRow{"taskBare", {MarkerKind::task, 1, std::nullopt, std::nullopt, false}, u"[00:01] Task"_s}),
    [](const auto& info) { return std::string(info.param.name); });

const QString momentsHead =
    u"\n\nThe user marked these moments. Include each one, with its time in brackets exactly as written:"_s;

TEST(MarkedMomentsInstruction, Paragraph_ListsTheManualMomentsOfTheKinds)
{
    EXPECT_EQ(characterCount(momentsHead), 96);
    const std::vector<MarkerHint> hints{
        {MarkerKind::decision, 75, u"Budget \"approved\""_s, u"excerpt"_s, false},
        {MarkerKind::important, 130, u"   "_s, u"we said \"go\""_s, false},
        {MarkerKind::important, 140, std::nullopt, std::nullopt, false},
        {MarkerKind::decision, 150, u"automatic"_s, std::nullopt, true},
        {MarkerKind::task, 160, u"a task"_s, std::nullopt, false},
    };
    EXPECT_EQ(markedMomentsInstruction(hints, requiredMarkerKinds()),
              momentsHead + u"\n- [01:15] Decision: Budget approved\n- [02:10] Important: we said go\n- [02:20] Important"_s);
    EXPECT_EQ(markedMomentsInstruction(hints, {MarkerKind::decision}), momentsHead + u"\n- [01:15] Decision: Budget approved"_s);
    EXPECT_EQ(markedMomentsInstruction(hints, {}), QString());
    EXPECT_EQ(markedMomentsInstruction(hints, {MarkerKind::task}), QString());
    EXPECT_EQ(markedMomentsInstruction({hints[3]}, requiredMarkerKinds()), QString());
}

TEST(MarkedMomentsInstruction, LineThatWouldPassSixHundred_IsLeftOutAndShorterOnesStillEnter)
{
    // Given long excerpts: each line is "\n- [00:0N] Important: " (22) and 80 characters
    std::vector<MarkerHint> hints;
    for (int i = 1; i <= 6; ++i)
        hints.push_back({MarkerKind::important, double(i), std::nullopt, QString(100, u'x'), false});
    hints.push_back({MarkerKind::decision, 7, u"short"_s, std::nullopt, false});

    const QString paragraph = markedMomentsInstruction(hints, requiredMarkerKinds());

    // Then 96 + 4 × 102 = 504 fit, a fifth long line would make 606, the short one (26) does
    EXPECT_EQ(paragraph.count(u"Important"_s), 4);
    EXPECT_TRUE(paragraph.endsWith(u"\n- [00:07] Decision: short"_s));
    EXPECT_LE(characterCount(paragraph), 600);
}

} // namespace
