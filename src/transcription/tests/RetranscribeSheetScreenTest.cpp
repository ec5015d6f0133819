#include "platform/testing/ScreenTesting.h"
#include "transcription/tests/doubles/ScriptedLanguageSources.h"
#include "transcription/view/RetranscribeSheetModel.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QByteArray sheetContent = R"(
import QtQuick
import Tessaro.Transcription

RetranscribeSheet {}
)";

struct ScreenCase {
    const char* name;
    const char* appearance;
    const char* selection;
};

class RetranscribeSheetScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        m_sources.speech = {u"es-ES"_s, u"es-MX"_s, u"fr-FR"_s};
        m_sources.dictation = {u"en-US"_s};
        m_sources.modelLocales = {u"es-ES"_s, u"en-US"_s};
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_warnings.reset();
    }

    std::unique_ptr<QQuickWindow> show(RetranscribeSheetModel& model, const QString& appearance)
    {
        testing::setAppearance(m_engine, appearance);
        auto shown = testing::showScreen(m_engine, sheetContent, QUrl(u"qrc:/Tessaro/Transcription/tests/Sheet.qml"_s),
                                         {{u"model"_s, QVariant::fromValue(&model)}}, QSize(520, 300));
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    testing::ScriptedLanguageSources m_sources;
    LanguageCapabilities m_capabilities{m_sources.sources()};
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(RetranscribeSheetScreenTest, Appearance_DrawsTheSheetAndConfirmsWithReturn)
{
    // Given the sheet with its capabilities loaded
    const ScreenCase& c = GetParam();
    QList<std::optional<QString>> choices;
    RetranscribeSheetModel model(QString::fromLatin1(c.selection), m_capabilities,
                                 [&choices](const std::optional<QString>& choice) { choices.append(choice); });
    QSignalSpy loaded(&model, &RetranscribeSheetModel::loaded);
    ASSERT_TRUE(loaded.wait(5000));

    // When it is shown
    const auto window = show(model, QString::fromLatin1(c.appearance));
    ASSERT_TRUE(window);
    const QImage image = window->grabWindow();

    // Then it draws the title, picker, explanation and buttons, without a warning
    testing::keepScreenshot(image, u"retranscribe-sheet-%1.png"_s.arg(QString::fromLatin1(c.name)), 60);
    auto* picker = testing::visibleItem(m_root.get(), u"retranscribe.language"_s);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->property("currentIndex").toInt(), model.selectedIndex());
    EXPECT_TRUE(testing::visibleItem(m_root.get(), u"retranscribe.confirm"_s));
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();

    // And Return confirms the shown selection, Escape only closes
    QSignalSpy closed(&model, &RetranscribeSheetModel::closeRequested);
    window->requestActivate();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(choices.isEmpty());
    QTest::keyClick(window.get(), Qt::Key_Return);
    ASSERT_EQ(choices.size(), 1);
    EXPECT_EQ(choices.first().value_or(u"auto"_s), QString::fromLatin1(c.selection));
}

TEST_F(RetranscribeSheetScreenTest, OpenPicker_ShowsTheTierSections)
{
    // Given the sheet with its capabilities loaded
    RetranscribeSheetModel model(u"auto"_s, m_capabilities, {});
    QSignalSpy loaded(&model, &RetranscribeSheetModel::loaded);
    ASSERT_TRUE(loaded.wait(5000));
    const auto window = show(model, u"light"_s);
    ASSERT_TRUE(window);
    window->resize(520, 520);
    m_root->setSize(QSizeF(520, 520));

    // When the language picker opens
    auto* picker = testing::visibleItem(m_root.get(), u"retranscribe.language"_s);
    ASSERT_TRUE(picker);
    auto* popup = picker->property("popup").value<QObject*>();
    ASSERT_TRUE(popup);
    QMetaObject::invokeMethod(popup, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 5000));
    const QImage image = window->grabWindow();

    // Then its rows are drawn with the section headings, without a warning
    EXPECT_TRUE(image.save(QDir(testing::screenshotFolder()).filePath(u"retranscribe-sheet-picker.png"_s)));
    EXPECT_EQ(model.options()->rows().at(1).title, u"Transcription and AI minutes"_s);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(RetranscribeSheetScreen, RetranscribeSheetScreenTest,
                         ::testing::Values(ScreenCase{"automatic-light", "light", "auto"},
                                           ScreenCase{"fixed-dark", "dark", "es-MX"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace tessaro
