#include "app/tests/HomeFixture.h"
#include "app/view/DiagnosticsViewModel.h"
#include "doubles/SystemFixture.h"
#include "platform/testing/ScreenTesting.h"
#include "store/PipelineErrorLog.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QByteArray homeWindow = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.App

Item {
    id: window
    required property QtObject viewModel
    WindowAurora { anchors.fill: parent }
    HomeView { anchors.fill: parent; viewModel: window.viewModel }
}
)";

const QByteArray diagnosticsWindow = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.App

Item {
    id: window
    required property QtObject viewModel
    WindowAurora { anchors.fill: parent }
    DiagnosticsView { anchors.fill: parent; viewModel: window.viewModel }
}
)";

/// One dialog of the shell's screens, in one appearance.
struct DialogCase {
    const char* name;
    const char* appearance;
    bool onHome;        ///< on the home screen, else on the diagnostics screen
    const char* dialog; ///< its object name
    bool drawnByQt;     ///< Qt's own file or folder dialog: checked for warnings and text, not for our colours
};

/// Opens each dialog the shell's screens show, offscreen, over its screen: none may log a warning (a
/// QML module missing from the system shows here first), and ours must read in both appearances.
class AppDialogsTest : public testing::HomeFixture, public ::testing::WithParamInterface<DialogCase> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        HomeFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
        testing::setAppearance(m_engine, QString::fromLatin1(GetParam().appearance));
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_warnings.reset();
    }

    QTemporaryDir m_folder;
    PipelineErrorLog m_log{m_folder.filePath(u"pipeline-errors.jsonl"_s)};
    testing::SystemFixture m_machine;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(AppDialogsTest, Open_ShowsWithoutWarningAndReads)
{
    // Given the screen that offers the dialog: home without a calendar, or diagnostics with a logged failure
    const DialogCase& c = GetParam();
    entrances.insert(u"home"_s);
    const auto home = makeHome();
    PipelineErrorEvent event;
    event.meetingID = QUuid::createUuid();
    event.kind = ProcessingErrorKind::unknown;
    event.appVersion = u"0.1.0 (12)"_s;
    event.occurredAt = QDateTime(QDate(2026, 3, 2), QTime(9, 5), Qt::UTC);
    m_log.append(event);
    DiagnosticsViewModel diagnostics(m_log, m_machine.system(), u"0.1.0 (12)"_s, [](const QString&) {});
    QObject* viewModel = c.onHome ? static_cast<QObject*>(home.get()) : &diagnostics;
    auto shown = testing::showScreen(m_engine, c.onHome ? homeWindow : diagnosticsWindow,
                                     QUrl(u"qrc:/Tessaro/App/tests/DialogWindow.qml"_s),
                                     {{u"viewModel"_s, QVariant::fromValue(viewModel)}}, QSize(1100, 820));
    m_root = std::move(shown.root);
    m_window = std::move(shown.window);
    ASSERT_TRUE(m_root);

    // When the dialog opens
    QObject* dialog = m_root->findChild<QObject*>(QString::fromLatin1(c.dialog));
    ASSERT_TRUE(dialog) << c.dialog;
    ASSERT_TRUE(testing::openPopup(dialog, *m_window)) << c.dialog;
    const QImage image = m_window->grabWindow();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QDir(testing::screenshotFolder()).filePath(u"dialog-%1.png"_s.arg(QString::fromLatin1(c.name)))));

    // Then it shows text without a warning, and ours reads
    QQuickItem* overlay = testing::overlayItem(*m_window);
    ASSERT_TRUE(overlay);
    const auto contrasts = testing::textContrasts(image, overlay);
    EXPECT_FALSE(contrasts.isEmpty()) << "nada escrito en " << c.dialog;
    if (!c.drawnByQt) {
        const QString report = testing::lowContrastReport(contrasts);
        EXPECT_TRUE(report.isEmpty()) << c.name << "\n" << report.toStdString();
    }
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, AppDialogsTest,
    ::testing::Values(DialogCase{"clearLog_light", "light", false, "diagnostics.clearDialog", false},
                      DialogCase{"clearLog_dark", "dark", false, "diagnostics.clearDialog", false},
                      DialogCase{"exportLog_light", "light", false, "diagnostics.exportDialog", true},
                      DialogCase{"exportLog_dark", "dark", false, "diagnostics.exportDialog", true},
                      DialogCase{"calendarFolder_light", "light", true, "home.calendarFolderDialog", true},
                      DialogCase{"calendarFolder_dark", "dark", true, "home.calendarFolderDialog", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
