#include "ai/AIPrompts.h"
#include "ai/PromptSet.h"
#include "ai/PromptStore.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

const QString kVersionKey = u"promptOverride.version"_s;

/// Every test starts from empty application settings and an empty test suite.
class PromptStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        suiteSettings().clear();
    }
    void TearDown() override
    {
        QSettings().clear();
        suiteSettings().clear();
    }

    static QSettings suiteSettings() { return QSettings(QCoreApplication::organizationName(), u"PromptsSuite"_s); }
};

TEST_F(PromptStoreTest, Key_IsPrefixAndKindName)
{
    EXPECT_EQ(PromptStore::key(PromptKind::summary), u"promptOverride.summary"_s);
    EXPECT_EQ(PromptStore::key(PromptKind::minutes), u"promptOverride.minutes"_s);
    EXPECT_EQ(PromptStore::key(PromptKind::actionItems), u"promptOverride.actionItems"_s);
    EXPECT_EQ(PromptStore::key(PromptKind::decisions), u"promptOverride.decisions"_s);
}

TEST_F(PromptStoreTest, Kinds_AreOrderedAndReadBackFromTheirNames)
{
    const auto kinds = allCases<PromptKind>();
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(kinds[0], PromptKind::summary);
    EXPECT_EQ(kinds[3], PromptKind::decisions);
    EXPECT_EQ(fromRawValue<PromptKind>(u"actionItems"), PromptKind::actionItems);
    EXPECT_FALSE(fromRawValue<PromptKind>(u"insights").has_value());
}

TEST_F(PromptStoreTest, NoOverride_AnswersTheBuiltInPrompt)
{
    const PromptStore store;
    for (PromptKind kind : allCases<PromptKind>()) {
        EXPECT_FALSE(store.hasOverride(kind)) << rawValue(kind).toStdString();
        EXPECT_EQ(store.prompt(kind), AIPrompts::defaultPrompt(kind)) << rawValue(kind).toStdString();
    }
}

/// What one save leaves in the settings.
struct SaveRow {
    const char* name;
    std::optional<QString> before; ///< an override stored first
    std::function<QString()> text; ///< the text saved
    std::optional<QString> stored; ///< the override afterwards; none when removed
    bool writesVersion;
};

class PromptStoreSaveTest : public PromptStoreTest, public ::testing::WithParamInterface<SaveRow> {};

TEST_P(PromptStoreSaveTest, Save_StoresTrimmedOrRemoves)
{
    // Given
    const PromptStore store;
    QSettings settings;
    if (GetParam().before) {
        store.save(*GetParam().before, PromptKind::summary);
        settings.remove(kVersionKey);
        settings.setValue(kVersionKey, 7); // an earlier version: only a stored override rewrites it
    }
    // When
    store.save(GetParam().text(), PromptKind::summary);
    // Then
    EXPECT_EQ(store.hasOverride(PromptKind::summary), GetParam().stored.has_value());
    EXPECT_EQ(store.prompt(PromptKind::summary), GetParam().stored.value_or(AIPrompts::defaultPrompt(PromptKind::summary)));
    settings.sync();
    const int expectedVersion = GetParam().writesVersion ? 11 : GetParam().before ? 7 : 0;
    EXPECT_EQ(settings.value(kVersionKey, 0).toInt(), expectedVersion);
    EXPECT_FALSE(store.hasOverride(PromptKind::minutes)) << "other kinds stay untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PromptStoreSaveTest,
    ::testing::Values(
        SaveRow{"trimmed", std::nullopt, [] { return u"  Summarize in two lines.\n"_s; }, u"Summarize in two lines."_s,
                true},
        SaveRow{"innerLinesKept", std::nullopt, [] { return u"\tFirst line.\n\nSecond line.  "_s; },
                u"First line.\n\nSecond line."_s, true},
        SaveRow{"builtInWithTrailingNewline", std::nullopt,
                [] { return AIPrompts::defaultPrompt(PromptKind::summary) + u"\n"_s; }, std::nullopt, false},
        SaveRow{"builtInAfterOverride", u"Mine."_s, [] { return AIPrompts::defaultPrompt(PromptKind::summary); },
                std::nullopt, false},
        SaveRow{"blankAfterOverride", u"Mine."_s, [] { return u" \n\t "_s; }, std::nullopt, false},
        SaveRow{"emptyAfterOverride", u"Mine."_s, [] { return QString(); }, std::nullopt, false},
        SaveRow{"replacesOverride", u"Mine."_s, [] { return u"Yours."_s; }, u"Yours."_s, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromptStoreTest, RemoveOverride_BringsBackTheBuiltInPromptAndKeepsTheVersion)
{
    const PromptStore store;
    store.save(u"Decide things."_s, PromptKind::decisions);

    store.removeOverride(PromptKind::decisions);

    EXPECT_FALSE(store.hasOverride(PromptKind::decisions));
    EXPECT_EQ(store.prompt(PromptKind::decisions), AIPrompts::defaultPrompt(PromptKind::decisions));
    EXPECT_EQ(QSettings().value(kVersionKey).toInt(), 11);
}

TEST_F(PromptStoreTest, ValueWrittenByAnotherWriter_IsReturnedUnchanged)
{
    QSettings().setValue(PromptStore::key(PromptKind::minutes), QString());

    const PromptStore store;

    EXPECT_TRUE(store.hasOverride(PromptKind::minutes));
    EXPECT_EQ(store.prompt(PromptKind::minutes), QString());
}

TEST_F(PromptStoreTest, Suite_KeepsItsOverridesApartFromTheApplications)
{
    const PromptStore suite(u"PromptsSuite"_s);
    suite.save(u"Suite prompt."_s, PromptKind::actionItems);

    EXPECT_EQ(suite.prompt(PromptKind::actionItems), u"Suite prompt."_s);
    EXPECT_FALSE(PromptStore().hasOverride(PromptKind::actionItems));
    EXPECT_EQ(suiteSettings().value(PromptStore::key(PromptKind::actionItems)).toString(), u"Suite prompt."_s);
}

class PromptStoreRejectedSuiteTest : public PromptStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PromptStoreRejectedSuiteTest, SuiteThatIsNotAPlainName_UsesTheApplicationsSettings)
{
    const PromptStore store(QString::fromUtf8(GetParam()));
    store.save(u"Written through a rejected suite."_s, PromptKind::summary);

    EXPECT_EQ(PromptStore().prompt(PromptKind::summary), u"Written through a rejected suite."_s);
}

INSTANTIATE_TEST_SUITE_P(Names, PromptStoreRejectedSuiteTest,
                         ::testing::Values("", "   ", "../Elsewhere", "nested/Suite", ".hidden", "back\\slash"));

TEST_F(PromptStoreTest, PromptSet_ReadsEveryKindOnceAndComparesAllFour)
{
    const PromptStore store;
    store.save(u"My minutes for {{TITLE}}."_s, PromptKind::minutes);

    const PromptSet set = PromptSet::from(store);

    EXPECT_EQ(set.summary, AIPrompts::defaultPrompt(PromptKind::summary));
    EXPECT_EQ(set.minutes, u"My minutes for {{TITLE}}."_s);
    EXPECT_EQ(set.prompt(PromptKind::minutes), set.minutes);
    EXPECT_EQ(set.prompt(PromptKind::decisions), set.decisions);
    PromptSet other = set;
    EXPECT_EQ(other, set);
    other.decisions += u" "_s;
    EXPECT_NE(other, set) << "sets that differ only in the decisions prompt differ";
}

} // namespace
