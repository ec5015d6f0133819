#include "transcription/PersonalVocabulary.h"

#include "store/ModelContainerStore.h"
#include "store/VocabularyTerm.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

using Entries = std::vector<VocabularyEntry>;

struct CleanCase {
    const char* name;
    Entries input;
    Entries cleaned;
};

class VocabularyCleaningTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(VocabularyCleaningTest, Cleaned)
{
    EXPECT_EQ(VocabularyEntry::cleaned(GetParam().input), GetParam().cleaned);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VocabularyCleaningTest,
    ::testing::Values(
        CleanCase{"firstOfCaseDuplicatesWins",
                  {{u"Kubernetes"_s, std::nullopt}, {u"kubernetes"_s, u"k8s"_s}},
                  {{u"Kubernetes"_s, std::nullopt}}},
        CleanCase{"blankTermsDropped", {{u" \t\n\r\n "_s, u"note"_s}, {QString(), std::nullopt}}, {}},
        CleanCase{"linesJoined", {{u"New\nYork"_s, std::nullopt}}, {{u"New York"_s, std::nullopt}}},
        CleanCase{"emptyLinesVanish", {{u"New\r\n\r\nYork"_s, std::nullopt}}, {{u"New York"_s, std::nullopt}}},
        CleanCase{"everyLineBreak",
                  {{u"a\u000Bb\u000Cc\u0085d\u2028e\u2029f\rg"_s, std::nullopt}},
                  {{u"a b c d e f g"_s, std::nullopt}}},
        CleanCase{"spacesOnlyLineIsKept", {{u"A\n  \nB"_s, std::nullopt}}, {{u"A    B"_s, std::nullopt}}},
        CleanCase{"innerSpacesStay", {{u"  Acme  Corp\t"_s, std::nullopt}}, {{u"Acme  Corp"_s, std::nullopt}}},
        CleanCase{"blankHintBecomesNone", {{u"Acme"_s, u"   "_s}}, {{u"Acme"_s, std::nullopt}}},
        CleanCase{"hintJoined", {{u"Ana"_s, u"CEO\n of Acme"_s}}, {{u"Ana"_s, u"CEO  of Acme"_s}}},
        CleanCase{"duplicatesAfterCleaning",
                  {{u"Acme"_s, std::nullopt}, {u" ACME\n"_s, u"the company"_s}, {u"Beta"_s, std::nullopt}},
                  {{u"Acme"_s, std::nullopt}, {u"Beta"_s, std::nullopt}}}),
    [](const auto& info) { return std::string(info.param.name); });

class VocabularyStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        auto files = FileStore::create(m_folder.path());
        ASSERT_TRUE(files);
        auto store = ModelContainerStore::open(*files, {false, false, m_folder.filePath(u"default.store"_s)});
        ASSERT_TRUE(store);
        m_store = std::move(*store);
    }

    void add(const QString& term, std::optional<QString> hint, const QDateTime& createdAt)
    {
        m_store->context().insert(std::make_shared<VocabularyTerm>(QUuid::createUuid(), term, std::move(hint), createdAt));
    }

    QTemporaryDir m_folder;
    std::unique_ptr<ModelContainerStore> m_store;
};

TEST_F(VocabularyStoreTest, FetchEntries_OldestFirstThenCollationAndCleaned)
{
    // Given terms added at two times, three of them at the same instant, one a duplicate
    const QDateTime early(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    const QDateTime late = early.addSecs(60);
    add(u"Item 10"_s, std::nullopt, late);
    add(u"zeta"_s, u"last letter"_s, early);
    add(u"item 2"_s, std::nullopt, late);
    add(u"Alpha"_s, std::nullopt, late);
    add(u"ZETA"_s, u"again"_s, late);
    ASSERT_TRUE(m_store->context().save());

    // When the entries are read
    const Entries entries = fetchVocabularyEntries(&m_store->context());

    // Then they come by time, then by collation with digit runs by value, without the duplicate
    EXPECT_EQ(entries, (Entries{{u"zeta"_s, u"last letter"_s},
                                {u"Alpha"_s, std::nullopt},
                                {u"item 2"_s, std::nullopt},
                                {u"Item 10"_s, std::nullopt}}));
}

TEST_F(VocabularyStoreTest, FetchEntries_NothingWithoutContextOrTerms)
{
    EXPECT_TRUE(fetchVocabularyEntries(nullptr).empty());
    EXPECT_TRUE(fetchVocabularyEntries(&m_store->context()).empty());
}

Entries numbered(int count, const QString& hint = {})
{
    Entries entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({u"Term %1"_s.arg(i), hint.isEmpty() ? std::nullopt : std::optional(hint)});
    return entries;
}

TEST(PromptVocabulary, AtMostSixtyEntries)
{
    // Short lines: the count limit bites before the budget ("- Term NN" + 1 is 10 characters)
    const Entries chosen = promptVocabulary(numbered(80));
    ASSERT_EQ(chosen.size(), 60u);
    EXPECT_EQ(chosen.back().term, u"Term 59"_s);
}

TEST(PromptVocabulary, BudgetSkipsWhatDoesNotFitAndTriesLaterEntries)
{
    // Given long hints that each take "- Term N (" + 39 + "…)" + 1 characters
    const QString longHint(60, u'h');
    Entries entries = numbered(30, longHint);
    entries.insert(entries.begin() + 20, {u"Short"_s, std::nullopt});

    // When the prompt's vocabulary is chosen
    const Entries chosen = promptVocabulary(entries);

    // Then the budget of 1200 − 233 = 967 characters takes 18 long lines (52 or 53 each), then
    // skips the long ones that no longer fit while the short entry still goes in
    qsizetype used = 0;
    for (const VocabularyEntry& entry : chosen) {
        const QString hint = entry.hint ? u" ("_s + entry.hint->left(39) + u"…)"_s : QString();
        used += 2 + entry.term.size() + hint.size() + 1;
    }
    EXPECT_LE(used, 967);
    EXPECT_GT(used, 967 - 53);
    EXPECT_TRUE(std::any_of(chosen.cbegin(), chosen.cend(), [](const auto& e) { return e.term == u"Short"_s; }));
    EXPECT_LT(chosen.size(), entries.size());
}

TEST(PromptVocabulary, HintsOfFortyCharactersStayWhole)
{
    const Entries entries{{u"Ana"_s, QString(40, u'x')}, {u"Ben"_s, QString(41, u'y')}};
    const Entries chosen = promptVocabulary(entries);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0], entries[0]);
    EXPECT_EQ(chosen[1], entries[1]);
}

TEST(PromptVocabulary, LinesCountCharactersNotCodeUnits)
{
    // Each thumbs-up with a skin tone is one character of four UTF-16 code units
    const QString thumb = u"👍🏽"_s;
    QString forty;
    for (int i = 0; i < 40; ++i)
        forty += thumb;
    EXPECT_EQ(promptVocabularyLine({u"Ana"_s, forty}), u"- Ana ("_s + forty + u')');
    EXPECT_EQ(promptVocabularyLine({u"Ana"_s, forty + thumb}), u"- Ana ("_s + forty.left(39 * thumb.size()) + u"…)"_s);
    EXPECT_EQ(promptVocabularyLine({u"Ana"_s, std::nullopt}), u"- Ana"_s);

    // Twenty such lines take 20 × (48 + 1) = 980 characters: more than the 967 left by the header,
    // so one is left out, although they hold far more code units than that
    Entries distinct;
    for (int i = 0; i < 20; ++i)
        distinct.push_back({u"T%1"_s.arg(i, 2, 10, QLatin1Char('0')), forty});
    EXPECT_EQ(promptVocabulary(distinct).size(), 19u);
    EXPECT_EQ(promptVocabularyHeader().size(), 233);
}

} // namespace
} // namespace tessaro
