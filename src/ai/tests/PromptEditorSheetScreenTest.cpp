#include "ai/AIPrompts.h"
#include "ai/view/PromptEditorModel.h"
#include "platform/testing/ScreenTesting.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The settings pane that presents the sheet, as the "On-device AI" card does.
const QByteArray presenterContent = R"(
import QtQuick
import Tessaro.AI
import Tessaro.DesignSystem

Item {
    id: pane
    required property PromptEditorModel promptEditor
    WindowAurora { anchors.fill: parent }
    PromptEditorSheet {
        objectName: "presented.sheet"
        model: pane.promptEditor
    }
}
)";

const QString kCustomPrompt = u"Write the minutes of \"{{TITLE}}\" as a short list of topics, each with who spoke "
                              "and what was agreed. Keep product names exactly as said."_s;

class PromptEditorSheetScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        QSettings().clear();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_warnings.reset();
        QSettings().clear();
    }

    /// Shows the pane and opens the sheet on the minutes prompt.
    QObject* openSheet(const QString& appearance)
    {
        auto shown = testing::showInAppWindow(m_engine, appearance, presenterContent,
                                              QUrl(u"qrc:/Tessaro/AI/tests/PromptEditorPresenter.qml"_s),
                                              {{u"promptEditor"_s, QVariant::fromValue(&m_editor)}}, QSize(760, 640));
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        if (!m_root)
            return nullptr;
        QObject* sheet = m_root->findChild<QObject*>(u"presented.sheet"_s);
        m_editor.present(u"minutes"_s);
        return testing::openPopup(sheet, *m_window) ? sheet : nullptr;
    }

    QQuickItem* shownItem(const QString& name) { return testing::visibleItem(testing::overlayItem(*m_window), name); }

    void click(const QString& name)
    {
        QQuickItem* item = shownItem(name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(item->isEnabled()) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    QObject* dialog(const QString& name) { return m_root->findChild<QObject*>(name); }

    static QQuickItem* contentOf(QObject* popup) { return popup->property("contentItem").value<QQuickItem*>(); }

    /// Keeps a screenshot and checks that the texts of `front` (the sheet, or the dialog over it)
    /// read clearly; what a dialog dims behind it is not read.
    void keepReadableScreenshot(const QString& fileName, QQuickItem* front)
    {
        ASSERT_TRUE(front);
        const QImage image = testing::grabWhenStill(*m_window);
        ASSERT_FALSE(image.isNull());
        testing::keepScreenshot(image, fileName);
        const QString report = testing::lowContrastReport(testing::textContrasts(image, front));
        EXPECT_TRUE(report.isEmpty()) << fileName.toStdString() << "\n" << report.toStdString();
    }

    PromptStore m_store;
    PromptEditorModel m_editor{m_store};
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(PromptEditorSheetScreenTest, CustomizedPrompt_SavedAndRestoredAfterConfirmations)
{
    const QString appearance = QString::fromLatin1(GetParam());
    // Given the sheet open on the minutes prompt, which the user rewrites
    QObject* sheet = openSheet(appearance);
    ASSERT_TRUE(sheet);
    QQuickItem* editor = shownItem(u"prompt.editor"_s);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->property("text").toString(), AIPrompts::defaultPrompt(PromptKind::minutes));
    EXPECT_FALSE(shownItem(u"promptEditor.customized"_s)) << "the built-in prompt is not customized";
    EXPECT_FALSE(shownItem(u"promptEditor.restore"_s)->isEnabled());
    editor->setProperty("text", kCustomPrompt);

    // Then the badge shows before anything is saved, with both notes of the minutes prompt
    EXPECT_TRUE(shownItem(u"promptEditor.customized"_s));
    EXPECT_TRUE(shownItem(u"promptEditor.titleNote"_s));
    EXPECT_TRUE(shownItem(u"promptEditor.transcriptNote"_s));
    keepReadableScreenshot(u"prompt-editor-customized-%1.png"_s.arg(appearance), contentOf(sheet));

    // When "Save" is pressed, the confirmation asks first
    click(u"promptEditor.save"_s);
    QObject* confirmSave = dialog(u"promptEditor.confirmSave"_s);
    ASSERT_TRUE(testing::waitUntilShown(confirmSave));
    keepReadableScreenshot(u"prompt-editor-confirm-save-%1.png"_s.arg(appearance), contentOf(confirmSave));
    EXPECT_FALSE(m_store.hasOverride(PromptKind::minutes));

    // And cancelling it keeps the sheet open with the edited text
    QMetaObject::invokeMethod(confirmSave, "reject");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !confirmSave->property("visible").toBool(); }, 3000));
    EXPECT_TRUE(sheet->property("opened").toBool());
    EXPECT_EQ(editor->property("text").toString(), kCustomPrompt);

    // When "Restore default" is pressed and confirmed
    click(u"promptEditor.restore"_s);
    QObject* confirmRestore = dialog(u"promptEditor.confirmRestore"_s);
    ASSERT_TRUE(testing::waitUntilShown(confirmRestore));
    keepReadableScreenshot(u"prompt-editor-confirm-restore-%1.png"_s.arg(appearance), contentOf(confirmRestore));
    QSignalSpy saved(&m_editor, &PromptEditorModel::saved);
    click(u"promptEditor.confirmRestore.restore"_s);

    // Then the built-in prompt is back in the editor, the sheet stays open and the settings hear of it
    ASSERT_TRUE(QTest::qWaitFor([&] { return !confirmRestore->property("visible").toBool(); }, 3000));
    EXPECT_EQ(editor->property("text").toString(), AIPrompts::defaultPrompt(PromptKind::minutes));
    EXPECT_TRUE(sheet->property("opened").toBool());
    EXPECT_EQ(saved.count(), 1);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Appearances, PromptEditorSheetScreenTest, ::testing::Values("light", "dark"));

TEST_F(PromptEditorSheetScreenTest, ConfirmedSave_StoresTheTrimmedPromptAndCloses)
{
    // Given the sheet with an edited prompt and its save confirmation shown
    QObject* sheet = openSheet(u"light"_s);
    ASSERT_TRUE(sheet);
    shownItem(u"prompt.editor"_s)->setProperty("text", QString(u"  "_s + kCustomPrompt + u"\n"_s));
    click(u"promptEditor.save"_s);
    ASSERT_TRUE(testing::waitUntilShown(dialog(u"promptEditor.confirmSave"_s)));

    // When it is confirmed
    click(u"promptEditor.confirmSave.save"_s);

    // Then the override is stored trimmed and the sheet closes
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, 3000));
    EXPECT_EQ(m_store.prompt(PromptKind::minutes), kCustomPrompt);
}

TEST_F(PromptEditorSheetScreenTest, Keys_EscapeClosesAndCtrlReturnSaves)
{
    QObject* sheet = openSheet(u"light"_s);
    ASSERT_TRUE(sheet);
    m_window->requestActivate();

    // Ctrl+Return on an unchanged prompt closes without asking
    QTest::keyClick(m_window.get(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, 3000));

    // Escape closes without saving
    m_editor.present(u"minutes"_s);
    ASSERT_TRUE(testing::openPopup(sheet, *m_window));
    shownItem(u"prompt.editor"_s)->setProperty("text", kCustomPrompt);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, 3000));
    EXPECT_FALSE(m_store.hasOverride(PromptKind::minutes));
}

} // namespace
} // namespace tessaro
