#include "ai/AIPrompts.h"
#include "ai/view/PromptEditorModel.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

/// The editor over the application's settings, emptied before and after each test.
class PromptEditorModelTest : public ::testing::Test {
protected:
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }

    static QString builtIn(PromptKind kind) { return AIPrompts::defaultPrompt(kind); }

    PromptStore m_store;
};

TEST_F(PromptEditorModelTest, Present_WithoutOverride_ShowsTheBuiltInPrompt)
{
    // Given
    PromptEditorModel editor(m_store);
    // When
    editor.present(u"summary"_s);
    // Then
    EXPECT_EQ(editor.draft(), builtIn(PromptKind::summary));
    EXPECT_EQ(editor.title(), u"Summary prompt"_s);
    EXPECT_FALSE(editor.customized());
    EXPECT_FALSE(editor.changed());
    EXPECT_FALSE(editor.canRestore());
    EXPECT_TRUE(editor.canSave());
}

TEST_F(PromptEditorModelTest, Present_WithOverride_ShowsItAsCustomized)
{
    m_store.save(u"Mine."_s, PromptKind::decisions);
    PromptEditorModel editor(m_store);

    editor.present(u"decisions"_s);

    EXPECT_EQ(editor.draft(), u"Mine."_s);
    EXPECT_TRUE(editor.customized());
    EXPECT_FALSE(editor.changed());
    EXPECT_TRUE(editor.canRestore());
    EXPECT_EQ(editor.kind(), PromptKind::decisions);
}

TEST_F(PromptEditorModelTest, Present_UnknownKind_ChangesNothing)
{
    PromptEditorModel editor(m_store);
    editor.present(u"minutes"_s);
    editor.setDraft(u"Draft."_s);

    editor.present(u"insights"_s);

    EXPECT_EQ(editor.kind(), PromptKind::minutes);
    EXPECT_EQ(editor.draft(), u"Draft."_s);
}

/// What a draft makes of the derived states, for a kind without override.
struct DraftRow {
    const char* name;
    std::function<QString()> draft;
    bool customized;
    bool changed;
    bool canRestore;
    bool canSave;
};

class PromptEditorDraftTest : public PromptEditorModelTest, public ::testing::WithParamInterface<DraftRow> {};

TEST_P(PromptEditorDraftTest, Draft_DrivesBadgeAndButtons)
{
    PromptEditorModel editor(m_store);
    editor.present(u"actionItems"_s);

    editor.setDraft(GetParam().draft());

    EXPECT_EQ(editor.customized(), GetParam().customized);
    EXPECT_EQ(editor.changed(), GetParam().changed);
    EXPECT_EQ(editor.canRestore(), GetParam().canRestore);
    EXPECT_EQ(editor.canSave(), GetParam().canSave);
}

INSTANTIATE_TEST_SUITE_P(
    Drafts, PromptEditorDraftTest,
    ::testing::Values(
        DraftRow{"builtIn", [] { return AIPrompts::defaultPrompt(PromptKind::actionItems); }, false, false, false, true},
        DraftRow{"builtInWithTrailingSpace", [] { return AIPrompts::defaultPrompt(PromptKind::actionItems) + u" "_s; },
                 false, false, false, true},
        DraftRow{"edited", [] { return AIPrompts::defaultPrompt(PromptKind::actionItems) + u" Be brief."_s; }, true,
                 true, true, true},
        DraftRow{"blank", [] { return u" \n "_s; }, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromptEditorModelTest, EditingShowsTheBadgeAtOnceAndWritesNothing)
{
    PromptEditorModel editor(m_store);
    editor.present(u"summary"_s);
    QSignalSpy customized(&editor, &PromptEditorModel::customizedChanged);

    editor.setDraft(u"Three sentences, no more."_s);

    EXPECT_EQ(customized.count(), 1);
    EXPECT_TRUE(editor.canRestore());
    EXPECT_FALSE(m_store.hasOverride(PromptKind::summary)) << "nothing is written before a confirmation";
}

TEST_F(PromptEditorModelTest, SaveUnchanged_ClosesWithoutConfirmationOrSave)
{
    PromptEditorModel editor(m_store);
    editor.present(u"minutes"_s);
    QSignalSpy confirm(&editor, &PromptEditorModel::saveConfirmationRequested);
    QSignalSpy saved(&editor, &PromptEditorModel::saved);
    QSignalSpy closed(&editor, &PromptEditorModel::closeRequested);

    editor.requestSave();

    EXPECT_EQ(confirm.count(), 0);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(PromptEditorModelTest, SaveChanged_AsksFirstAndCancellingKeepsTheDraft)
{
    // Given
    PromptEditorModel editor(m_store);
    editor.present(u"minutes"_s);
    editor.setDraft(u"Minutes of {{TITLE}}, short."_s);
    QSignalSpy confirm(&editor, &PromptEditorModel::saveConfirmationRequested);
    QSignalSpy closed(&editor, &PromptEditorModel::closeRequested);
    // When
    editor.requestSave();
    // Then: the confirmation is asked for; cancelling it is the presenter closing the dialog only
    EXPECT_EQ(confirm.count(), 1);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(editor.draft(), u"Minutes of {{TITLE}}, short."_s);
    EXPECT_FALSE(m_store.hasOverride(PromptKind::minutes));
}

TEST_F(PromptEditorModelTest, ConfirmSave_StoresTellsTheSettingsAndCloses)
{
    // Given
    PromptEditorModel editor(m_store);
    QAbstractItemModelTester tester(editor.prompts());
    editor.present(u"minutes"_s);
    editor.setDraft(u"  Minutes of {{TITLE}}, short.\n"_s);
    QSignalSpy saved(&editor, &PromptEditorModel::saved);
    QSignalSpy closed(&editor, &PromptEditorModel::closeRequested);
    QSignalSpy rows(editor.prompts(), &QAbstractItemModel::dataChanged);
    // When
    editor.confirmSave();
    // Then
    EXPECT_EQ(m_store.prompt(PromptKind::minutes), u"Minutes of {{TITLE}}, short."_s);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_TRUE(editor.prompts()->data(editor.prompts()->index(1), PromptListModel::CustomizedRole).toBool());
    EXPECT_FALSE(editor.changed());
}

TEST_F(PromptEditorModelTest, BlankDraft_CannotBeSaved)
{
    PromptEditorModel editor(m_store);
    editor.present(u"summary"_s);
    editor.setDraft(u"   "_s);
    QSignalSpy confirm(&editor, &PromptEditorModel::saveConfirmationRequested);
    QSignalSpy closed(&editor, &PromptEditorModel::closeRequested);

    editor.requestSave();

    EXPECT_EQ(confirm.count() + closed.count(), 0);
}

TEST_F(PromptEditorModelTest, Restore_AsksThenShowsTheBuiltInPromptAndStaysOpen)
{
    // Given a stored override
    m_store.save(u"Mine."_s, PromptKind::decisions);
    PromptEditorModel editor(m_store);
    editor.present(u"decisions"_s);
    QSignalSpy confirm(&editor, &PromptEditorModel::restoreConfirmationRequested);
    QSignalSpy saved(&editor, &PromptEditorModel::saved);
    QSignalSpy closed(&editor, &PromptEditorModel::closeRequested);
    // When
    editor.requestRestore();
    ASSERT_EQ(confirm.count(), 1);
    editor.confirmRestore();
    // Then
    EXPECT_FALSE(m_store.hasOverride(PromptKind::decisions));
    EXPECT_EQ(editor.draft(), builtIn(PromptKind::decisions));
    EXPECT_FALSE(editor.customized());
    EXPECT_FALSE(editor.canRestore());
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(closed.count(), 0);
}

TEST_F(PromptEditorModelTest, RestoreWithNothingToRestore_AsksNothing)
{
    PromptEditorModel editor(m_store);
    editor.present(u"decisions"_s);
    QSignalSpy confirm(&editor, &PromptEditorModel::restoreConfirmationRequested);

    editor.requestRestore();

    EXPECT_EQ(confirm.count(), 0);
}

TEST_F(PromptEditorModelTest, TitleNote_OnlyForTheMinutesPrompt)
{
    PromptEditorModel editor(m_store);
    for (PromptKind kind : allCases<PromptKind>()) {
        editor.present(rawValue(kind));
        EXPECT_EQ(editor.showsTitleNote(), kind == PromptKind::minutes) << rawValue(kind).toStdString();
    }
}

TEST_F(PromptEditorModelTest, PromptList_NamesTheFourKindsInOrder)
{
    m_store.save(u"Mine."_s, PromptKind::actionItems);
    PromptEditorModel editor(m_store);
    const PromptListModel& prompts = *editor.prompts();

    ASSERT_EQ(prompts.rowCount(), 4);
    const QStringList titles{u"Summary prompt"_s, u"Minutes prompt"_s, u"Action items prompt"_s, u"Decisions prompt"_s};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(prompts.data(prompts.index(row), PromptListModel::TitleRole).toString(), titles.at(row));
        EXPECT_EQ(prompts.data(prompts.index(row), PromptListModel::CustomizedRole).toBool(), row == 2);
    }
    EXPECT_EQ(prompts.data(prompts.index(2), PromptListModel::KindRole).toString(), u"actionItems"_s);
}

} // namespace
