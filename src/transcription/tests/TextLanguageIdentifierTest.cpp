#include "transcription/TextLanguageIdentifier.h"

#include <QStringList>

#include <gmock/gmock.h>

#include <numeric>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using ::testing::IsEmpty;

double total(const std::vector<LanguageHypothesis>& hypotheses)
{
    return std::accumulate(hypotheses.begin(), hypotheses.end(), 0.0,
                           [](double sum, const LanguageHypothesis& h) { return sum + h.probability; });
}

struct LanguageCase {
    const char* name;
    QString text;
    QString expected;
};

void PrintTo(const LanguageCase& row, std::ostream* out)
{
    *out << row.name;
}

class TextLanguageIdentifierTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TextLanguageIdentifierTest, LanguageHypotheses_Sentence_TopIsItsLanguage)
{
    // Given
    const LanguageCase& row = GetParam();
    // When
    const std::vector<LanguageHypothesis> hypotheses = TextLanguageIdentifier().languageHypotheses(row.text, 10);
    // Then
    ASSERT_THAT(hypotheses, ::testing::Not(IsEmpty()));
    EXPECT_EQ(hypotheses.front().language, row.expected);
    EXPECT_GT(hypotheses.front().probability, 0.8);
    EXPECT_LE(total(hypotheses), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TextLanguageIdentifierTest,
    ::testing::Values(
        LanguageCase{"english", u"We will meet again on Tuesday to discuss the budget for the new project."_s, u"en"_s},
        LanguageCase{"spanish", u"Nos reuniremos el martes para hablar del presupuesto del nuevo proyecto."_s, u"es"_s},
        LanguageCase{"french", u"Nous nous retrouverons mardi pour discuter du budget du nouveau projet."_s, u"fr"_s},
        LanguageCase{"german", u"Wir treffen uns am Dienstag, um das Budget für das neue Projekt zu besprechen."_s, u"de"_s},
        LanguageCase{"portuguese", u"Vamos nos reunir na terça-feira para discutir o orçamento do novo projeto."_s, u"pt"_s},
        LanguageCase{"italian", u"Ci vediamo martedì per discutere il bilancio del nuovo progetto aziendale."_s, u"it"_s},
        LanguageCase{"japanese", u"火曜日に新しいプロジェクトの予算について話し合いましょう。"_s, u"ja"_s},
        LanguageCase{"korean", u"화요일에 새 프로젝트의 예산에 대해 논의합시다."_s, u"ko"_s},
        LanguageCase{"simplified_chinese", u"我们星期二再开会讨论新项目的预算问题。"_s, QString(kSimplifiedChinese)},
        LanguageCase{"traditional_chinese", u"我們星期二再開會討論新項目的預算問題。"_s, QString(kTraditionalChinese)},
        LanguageCase{"hebrew_by_current_code", u"ניפגש ביום שלישי כדי לדון בתקציב של הפרויקט החדש."_s, u"he"_s},
        LanguageCase{"norwegian_as_bokmal", u"Vi møtes på tirsdag for å diskutere budsjettet for det nye prosjektet."_s, u"nb"_s},
        LanguageCase{"spanish_read_from_latin1",
                     QString::fromLatin1("El ni\xf1" "o peque\xf1" "o come pi\xf1" "a y bebe caf\xe9 cada ma\xf1" "ana con su familia."),
                     u"es"_s}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(TextLanguageIdentifier, LanguageHypotheses_MixedText_GivesBothLanguages)
{
    // Given
    const QString text = u"The quick brown fox jumps over the lazy dog near the river bank every single morning. "
                         u"El rápido zorro marrón salta sobre el perro perezoso cerca del río todas las mañanas."_s;
    // When
    const std::vector<LanguageHypothesis> hypotheses = TextLanguageIdentifier().languageHypotheses(text, 10);
    // Then
    ASSERT_EQ(hypotheses.size(), 2u);
    QStringList languages{hypotheses[0].language, hypotheses[1].language};
    languages.sort();
    EXPECT_EQ(languages, (QStringList{u"en"_s, u"es"_s}));
    EXPECT_GE(hypotheses[0].probability, hypotheses[1].probability);
    EXPECT_GT(hypotheses[1].probability, 0.2);
    EXPECT_LE(total(hypotheses), 1.0);
}

TEST(TextLanguageIdentifier, LanguageHypotheses_Maximum_LimitsTheList)
{
    // Given
    const QString text = u"The quick brown fox jumps over the lazy dog near the river bank every single morning. "
                         u"El rápido zorro marrón salta sobre el perro perezoso cerca del río todas las mañanas."_s;
    // When / Then
    EXPECT_EQ(TextLanguageIdentifier().languageHypotheses(text, 1).size(), 1u);
    EXPECT_THAT(TextLanguageIdentifier().languageHypotheses(text, 0), IsEmpty());
}

TEST(TextLanguageIdentifier, LanguageHypotheses_TooLittleToJudge_GivesNone)
{
    for (const QString& text : {QString(), u"   \n"_s, u"Hola"_s, u"budget"_s, u"1234 5678"_s, u"ok ok ok ok ok ok"_s,
                                u"xyz qwv brt plk"_s}) {
        EXPECT_THAT(TextLanguageIdentifier().languageHypotheses(text, 10), IsEmpty()) << qPrintable(text);
    }
}

} // namespace
} // namespace tessaro
