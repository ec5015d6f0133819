#include "ai/QuestionAnsweringPrompts.h"
#include "ai/tests/GoldenFiles.h"
#include "ai/tests/QStringPrinting.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::AIPrompts;
using namespace Qt::StringLiterals;
using tessaro::testing::matchesGoldenFile;

namespace {

const QDateTime today(QDate(2026, 3, 5), QTime(23, 50));

/// Every localized text of one language identifier, as one block of the golden file.
QString localizedTexts(const std::optional<QString>& language)
{
    return u"## "_s + language.value_or(u"(none)"_s) + u"\nsecondPersonRule: "_s + secondPersonRule(language)
        + u"\nnameSettingLabel: "_s + nameSettingLabel(language) + u"\nsourcesHeading: "_s + sourcesHeading(language)
        + u"\nnoProcessedMeetingsAnswer: "_s + noProcessedMeetingsAnswer(language, false)
        + u"\nnoProcessedMeetingsAnswer(inPeriod): "_s + noProcessedMeetingsAnswer(language, true)
        + u"\nnoPendingTasksAnswer: "_s + noPendingTasksAnswer(language, false)
        + u"\nnoPendingTasksAnswer(inPeriod): "_s + noPendingTasksAnswer(language, true) + u"\n"_s;
}

TEST(QuestionAnsweringPromptsTest, LocalizedTexts_MatchTheGoldenFileForEveryLanguage)
{
    // Given the sixteen languages, regional and script variants, a language outside the tables and none
    const std::optional<QString> languages[] = {
        u"es"_s, u"pt"_s, u"fr"_s, u"de"_s, u"it"_s, u"ja"_s, u"ko"_s, u"zh"_s, u"zh-Hant"_s, u"da"_s,
        u"nl"_s, u"nb"_s, u"sv"_s, u"tr"_s, u"vi"_s, u"en"_s, u"pl"_s, std::nullopt,
    };
    // When every localized text is written for each
    QString all;
    for (const auto& language : languages)
        all += localizedTexts(language);
    // Then they read as the golden file
    EXPECT_TRUE(matchesGoldenFile(u"question-answering-localized.txt"_s, all));
}

struct SameRowsRow {
    const char* name;
    QString identifier;
    QString sameAs;
};

class QuestionAnsweringLanguageKeyTest : public ::testing::TestWithParam<SameRowsRow> {};

TEST_P(QuestionAnsweringLanguageKeyTest, LocalizedTexts_RegionAndScriptPickTheKeyRows)
{
    EXPECT_EQ(localizedTexts(GetParam().identifier).section(u'\n', 1),
              localizedTexts(GetParam().sameAs).section(u'\n', 1));
}

INSTANTIATE_TEST_SUITE_P(
    Identifiers, QuestionAnsweringLanguageKeyTest,
    ::testing::Values(SameRowsRow{"ptPT", u"pt-PT"_s, u"pt"_s}, SameRowsRow{"ptBR", u"pt_BR"_s, u"pt"_s},
                      SameRowsRow{"zhHantTW", u"zh-Hant-TW"_s, u"zh-Hant"_s},
                      SameRowsRow{"zhUnderscoreTW", u"zh_TW"_s, u"zh-Hant"_s},
                      SameRowsRow{"zhHans", u"zh-Hans"_s, u"zh"_s}, SameRowsRow{"zhCN", u"zh_CN"_s, u"zh"_s},
                      SameRowsRow{"esMX", u"es-MX"_s, u"es"_s}, SameRowsRow{"enUS", u"en_US"_s, u"pl"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionAnsweringPromptsTest, NameSettingLabel_SameForBothChineseScriptsAndEnglishForOthers)
{
    EXPECT_EQ(nameSettingLabel(u"zh-Hant-TW"_s), u"你的名字"_s);
    EXPECT_EQ(nameSettingLabel(u"zh"_s), u"你的名字"_s);
    EXPECT_EQ(nameSettingLabel(u"en"_s), u"Your name"_s);
    EXPECT_EQ(nameSettingLabel(u"nn"_s), u"Your name"_s);
    EXPECT_EQ(nameSettingLabel(u"-"_s), u"Your name"_s);
    EXPECT_EQ(nameSettingLabel(std::nullopt), u"Your name"_s);
}

TEST(QuestionAnsweringPromptsTest, Instructions_MatchTheGoldenFiles)
{
    EXPECT_TRUE(matchesGoldenFile(u"ask-instructions.txt"_s,
                                  askInstructions(u"es"_s, u"Ana"_s, today, true, 280)));
    EXPECT_TRUE(matchesGoldenFile(u"ask-instructions-plain.txt"_s,
                                  askInstructions(std::nullopt, std::nullopt, today, false, std::nullopt)));
    EXPECT_TRUE(matchesGoldenFile(u"action-assistant-instructions.txt"_s,
                                  actionAssistantInstructions(u"pt-PT"_s, u"Rui"_s, today)));
}

TEST(QuestionAnsweringPromptsTest, UserNameRule_TrimmedNameThreeTimesAndBlankNameLeftOut)
{
    // Given a name with surrounding white space and a name of only white space
    const QString named = askInstructions(u"en"_s, u"  Ana Pérez \n"_s, today, false, std::nullopt);
    const QString blank = askInstructions(u"en"_s, u" \n\t"_s, today, false, std::nullopt);
    const QString none = askInstructions(u"en"_s, std::nullopt, today, false, std::nullopt);

    // Then the trimmed name appears three times in the last rule, and the blank one adds nothing
    EXPECT_EQ(named.count(u"Ana Pérez"_s), 3);
    EXPECT_FALSE(named.contains(u" Ana Pérez \n"_s));
    EXPECT_TRUE(named.endsWith(u"whose responsible person is Ana Pérez."_s));
    EXPECT_EQ(blank, none);
    EXPECT_FALSE(blank.contains(u"The user's name"_s));
    EXPECT_TRUE(actionAssistantInstructions(u"en"_s, u" Ana "_s, today).endsWith(u"responsible person is Ana."_s));
}

struct EndingRow {
    const char* name;
    std::optional<QString> userName;
    bool citesDocuments;
    std::optional<int> maxCharacters;
    QString ending;
};

class AskInstructionsEndingTest : public ::testing::TestWithParam<EndingRow> {};

TEST_P(AskInstructionsEndingTest, AskInstructions_EndWithTheLastRuleThatApplies)
{
    const EndingRow& row = GetParam();
    EXPECT_TRUE(askInstructions(u"de"_s, row.userName, today, row.citesDocuments, row.maxCharacters)
                    .endsWith(row.ending));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AskInstructionsEndingTest,
    ::testing::Values(
        EndingRow{"PersonLabels", std::nullopt, false, std::nullopt, u"] are the other participants."_s},
        EndingRow{"UserName", u"Lena"_s, false, std::nullopt, u"responsible person is Lena."_s},
        EndingRow{"Documents", u"Lena"_s, true, std::nullopt, u"Say which meeting the document belongs to."_s},
        EndingRow{"LengthLimit", u"Lena"_s, true, 280,
                  u"\n- Answer in at most 280 characters, in one or two sentences, without markdown or lists, citing at most two excerpts."_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionAnsweringPromptsTest, Instructions_NameTheLanguageAndTodayInLocalTime)
{
    // Given a language outside the tables, none, and the local evening of 5 March
    const QString polish = askInstructions(u"pl"_s, std::nullopt, today, false, std::nullopt);
    const QString none = actionAssistantInstructions(std::nullopt, std::nullopt, today);
    const QString portuguese = askInstructions(u"pt-PT"_s, std::nullopt, today, false, std::nullopt);

    // Then the date is the local one and the language rule names the language (or the transcript's)
    EXPECT_TRUE(polish.contains(u"\nToday is 2026-03-05.\nRules:\n- Answer in the same language as the transcript, briefly"_s));
    EXPECT_TRUE(polish.contains(u"another language. Always answer in English.\n- Only use"_s));
    EXPECT_TRUE(none.contains(u"- Answer in the same language as the transcript, briefly"_s));
    EXPECT_TRUE(portuguese.contains(u"- Answer in European Portuguese, briefly"_s));
    EXPECT_TRUE(portuguese.contains(u"Responda sempre em português do Brasil."_s));
    EXPECT_TRUE(polish.contains(u"In the excerpts, [You] is the person asking (the user of the app) and [Others] are"_s));
}

TEST(QuestionAnsweringPromptsTest, DocumentExcerptsBlock_EmptyForNoExcerpts)
{
    EXPECT_EQ(documentExcerptsBlock({}), QString());
    EXPECT_EQ(documentExcerptsBlock(u"[doc: Plan.pdf, p. 1] Budget"_s),
              u"\nReference document excerpts related to the question (documents attached to the meeting, not part of the transcript):\n[doc: Plan.pdf, p. 1] Budget\n"_s);
}

} // namespace
