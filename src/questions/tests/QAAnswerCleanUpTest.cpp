#include "questions/QAAnswerFormatter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(QAAnswerFormatter_Patterns, EveryPatternCompiles)
{
    for (const QAAnswerFormatter::PatternSource& source : QAAnswerFormatter::patternSources()) {
        const auto compiled = IcuRegex::compile(source.pattern, source.matching);
        EXPECT_TRUE(compiled.has_value()) << source.name.toStdString() << ": "
                                          << (compiled ? std::string() : compiled.error().toStdString());
    }
}

struct CleanRow {
    const char* name;
    QString answer;
    std::optional<QString> language;
    QString expected;
};

std::ostream& operator<<(std::ostream& out, const CleanRow& row) { return out << row.name; }

class CleanAnswerTest : public ::testing::TestWithParam<CleanRow> {};

TEST_P(CleanAnswerTest, RemovesEchoedLabels)
{
    EXPECT_EQ(QAAnswerFormatter::cleanAnswer(GetParam().answer, GetParam().language), GetParam().expected);
}

const std::optional<QString> none;
const std::optional<QString> en = u"en"_s;
const std::optional<QString> es = u"es"_s;
const std::optional<QString> ja = u"ja"_s;

INSTANTIATE_TEST_SUITE_P(
    Steps, CleanAnswerTest,
    ::testing::Values(
        // Nothing found: the answer comes back as it was, trailing spaces included.
        CleanRow{"emptyAnswer", QString(), es, QString()},
        CleanRow{"nothingFoundKeepsSpaces", u"  The budget was approved.  \n"_s, en, u"  The budget was approved.  \n"_s},
        CleanRow{"nothingFoundKeepsDoubleSpaces", u"Listo  ya ."_s, es, u"Listo  ya ."_s},
        // Step 1: moment label with a transcript marker, in every language.
        CleanRow{"momentWithTranscriptEnglish", u"[05:10] Task | Transcript: check the offer"_s, en, u"[05:10] check the offer"_s},
        CleanRow{"momentAutoWithTranscript", u"[12:30] Decision (auto) | Transcript: the budget"_s, es, u"[12:30] the budget"_s},
        CleanRow{"momentFullWidthColon", u"[1:02:03] Follow-up | Transcript： call Ana"_s, ja, u"[1:02:03] call Ana"_s},
        CleanRow{"momentWithBarOnly", u"[123:45] Note | remember"_s, en, u"[123:45] remember"_s},
        // Step 2: moment label and separator, only outside English.
        CleanRow{"momentColonSpanish", u"[05:10] Decision: subir precios"_s, es, u"[05:10] subir precios"_s},
        CleanRow{"momentColonEnglishUntouched", u"[05:10] Decision: subir precios"_s, en, u"[05:10] Decision: subir precios"_s},
        CleanRow{"momentDashNoLanguage", u"[05:10] Important — el cliente"_s, none, u"[05:10] el cliente"_s},
        CleanRow{"momentBeforeCornerQuote", u"[05:10] Question 「いつ？」"_s, ja, u"[05:10] 「いつ？」"_s},
        CleanRow{"momentBeforeAsciiQuote", u"[05:10] Note \"revisar\""_s, es, u"[05:10] \"revisar\""_s},
        CleanRow{"momentAtLineEnd", u"[05:10] Task\nsiguiente"_s, es, u"[05:10]\nsiguiente"_s},
        CleanRow{"momentInsideWordUntouched", u"[05:10] Notebook nuevo"_s, es, u"[05:10] Notebook nuevo"_s},
        // Steps 3 and 4: transcript markers.
        CleanRow{"barTranscript", u"El acuerdo | Transcript: vamos"_s, en, u"El acuerdo vamos"_s},
        CleanRow{"freeTranscriptSpanish", u"Transcript: hola"_s, es, u"hola"_s},
        CleanRow{"freeTranscriptEnglishStays", u"Transcript: hola"_s, en, u"Transcript: hola"_s},
        CleanRow{"transcriptInsideWordStays", u"ElTranscript: hola"_s, es, u"ElTranscript: hola"_s},
        // Step 5: remaining bars.
        CleanRow{"barBecomesColon", u"A | B"_s, en, u"A: B"_s},
        CleanRow{"barJapanese", u"A | B"_s, ja, u"A：B"_s},
        CleanRow{"barJapaneseRegion", u"A | B"_s, u"ja-JP"_s, u"A：B"_s},
        CleanRow{"barNoLanguage", u"A|B"_s, none, u"A: B"_s},
        // Step 6: task labels after an em dash, only outside English.
        CleanRow{"taskLabelsSpanish", u"revisar contrato — responsible: Ana — due: 2025-09-18"_s, es, u"revisar contrato — Ana — 2025-09-18"_s},
        CleanRow{"taskLabelsEnglish", u"revisar contrato — responsible: Ana — due: 2025-09-18"_s, en, u"revisar contrato — responsible: Ana — due: 2025-09-18"_s},
        CleanRow{"taskLabelsEnglishRegion", u"x — due: mañana"_s, u"EN-us"_s, u"x — due: mañana"_s},
        CleanRow{"taskLabelWithoutDashStays", u"responsible: Ana"_s, es, u"responsible: Ana"_s},
        // Step 7: a time wrapped in corner brackets with a quote.
        CleanRow{"cornerQuotedTime", u"「[12:30]「presupuesto」」"_s, ja, u"[12:30] 「presupuesto」"_s},
        CleanRow{"cornerQuotedTimeSpaces", u"「 [1:02:03] 「予算」 」"_s, en, u"[1:02:03] 「予算」"_s},
        // Step 8: empty bracket pairs, and the tidying of step 10 after them.
        CleanRow{"emptyPairs", u"Ver acta ( ) y [ ]."_s, es, u"Ver acta y."_s},
        CleanRow{"emptyPairBeforeFullStop", u"Listo ( ) ."_s, es, u"Listo."_s},
        CleanRow{"emptyPairWithCommas", u"会議「、」で決定（ ， ）。"_s, ja, u"会議で決定。"_s},
        CleanRow{"emptyCurlyQuotes", u"Dijo “ ” nada"_s, es, u"Dijo nada"_s},
        CleanRow{"mixedEmptyPair", u"nota (] fin"_s, es, u"nota fin"_s},
        CleanRow{"filledPairStays", u"nota (ver) fin"_s, es, u"nota (ver) fin"_s},
        // Step 10: spacing once something was removed.
        CleanRow{"spaceRunsAndLineEnds", u"  [05:10] Task | Transcript:  a   b  \nc ( ) ,  "_s, en, u"[05:10] a b\nc,"_s},
        CleanRow{"spaceBeforeClosingBracket", u"(A | B )"_s, en, u"(A: B)"_s}));

} // namespace
} // namespace tessaro
