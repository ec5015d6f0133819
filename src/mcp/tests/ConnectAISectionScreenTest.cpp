#include "mcp/view/ConnectAISectionModel.h"
#include "platform/testing/ScreenTesting.h"
#include "mcp/tests/doubles/ManualSleep.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// A settings pane with the card alone on it, at the settings page's width.
const QByteArray paneContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.MCP

Item {
    id: pane
    required property ConnectAISectionModel viewModel
    ConnectAISection {
        x: 24; y: 24
        width: pane.width - 48
        viewModel: pane.viewModel
    }
}
)";

const QString cardExecutable = u"/opt/Velmora/bin/tessaro"_s;

struct ScreenCase {
    const char* name;
    const char* appearance;
    bool accessEnabled;
};

class ConnectAISectionScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        QSettings().remove(u"mcpAccessEnabled"_s);
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_shown = {};
        m_model.reset();
        m_warnings.reset();
        QSettings().remove(u"mcpAccessEnabled"_s);
    }

    void show(const QString& appearance, const QString& path = cardExecutable)
    {
        m_model = std::make_unique<ConnectAISectionModel>(
            m_settings, path, [this](const QString& text) { m_clipboard.append(text); },
            [](const QUrl&) { return true; },
            [this](std::chrono::milliseconds duration) { return m_sleep.sleep(duration); });
        m_shown = testing::showInAppWindow(m_engine, appearance, paneContent,
                                           QUrl(u"qrc:/Tessaro/MCP/tests/ConnectAIPane.qml"_s),
                                           {{u"viewModel"_s, QVariant::fromValue(m_model.get())}}, QSize(640, 420));
        ASSERT_TRUE(m_shown.root);
    }

    QQuickItem* item(const QString& name) const { return testing::visibleItem(m_shown.root.get(), name); }

    void click(const QString& name)
    {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_shown.window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    QSettings m_settings;
    QStringList m_clipboard;
    ManualSleep m_sleep;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<ConnectAISectionModel> m_model;
    testing::ShownScreen m_shown;
};

TEST_P(ConnectAISectionScreenTest, Appearance_DrawsTheCardReadably)
{
    // Given the access choice stored
    const ScreenCase& c = GetParam();
    m_settings.setValue(u"mcpAccessEnabled"_s, c.accessEnabled);

    // When the card is shown
    show(QString::fromLatin1(c.appearance));
    const QImage image = testing::grabWhenStill(*m_shown.window);

    // Then it draws every row, the switch shows the choice, and every text reads clearly
    testing::keepScreenshot(image, u"connect-ai-%1.png"_s.arg(QString::fromLatin1(c.name)), 40);
    for (const QString& name : {u"settings.mcp.access"_s, u"settings.mcp.description"_s,
                                u"settings.mcp.copyClaudeDesktop"_s, u"settings.mcp.copyClaudeCode"_s,
                                u"settings.mcp.guide"_s, u"settings.mcp.privacy"_s})
        EXPECT_TRUE(item(name)) << name.toStdString();
    EXPECT_EQ(item(u"settings.mcp.access"_s)->property("checked").toBool(), c.accessEnabled);
    EXPECT_FALSE(item(u"settings.mcp.copiedClaudeDesktop"_s));
    EXPECT_FALSE(item(u"settings.mcp.copiedClaudeCode"_s));
    const QString report = testing::lowContrastReport(testing::textContrasts(image, m_shown.root.get()));
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ConnectAISection, ConnectAISectionScreenTest,
                         ::testing::Values(ScreenCase{"offLight", "light", false},
                                           ScreenCase{"offDark", "dark", false},
                                           ScreenCase{"onLight", "light", true},
                                           ScreenCase{"onDark", "dark", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ConnectAISectionInputTest : public ConnectAISectionScreenTest {};

TEST_F(ConnectAISectionInputTest, Switch_StoresTheChoice)
{
    // Given the card with access off
    show(u"light"_s);
    ASSERT_FALSE(item(u"settings.mcp.access"_s)->property("checked").toBool());

    // When the switch is clicked
    click(u"settings.mcp.access"_s);

    // Then access is on in the settings file, and the switch shows it
    EXPECT_TRUE(QSettings(m_settings.fileName(), QSettings::NativeFormat).value(u"mcpAccessEnabled"_s).toBool());
    EXPECT_TRUE(item(u"settings.mcp.access"_s)->property("checked").toBool());

    // When it is clicked again, access is off
    click(u"settings.mcp.access"_s);
    EXPECT_FALSE(QSettings(m_settings.fileName(), QSettings::NativeFormat).value(u"mcpAccessEnabled"_s).toBool());
    EXPECT_FALSE(item(u"settings.mcp.access"_s)->property("checked").toBool());
}

TEST_F(ConnectAISectionInputTest, CopyButtons_CopyAndConfirmOneRowAtATime)
{
    // Given the card
    show(u"light"_s);

    // When Claude Desktop's button is clicked
    click(u"settings.mcp.copyClaudeDesktop.button"_s);

    // Then its text is copied and its row confirms it
    ASSERT_EQ(m_clipboard.size(), 1);
    EXPECT_TRUE(m_clipboard.last().contains(u"\"mcpServers\""_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(u"settings.mcp.copiedClaudeDesktop"_s) != nullptr; }, 5000));

    // When Claude Code's button is clicked before that confirmation's time is up
    click(u"settings.mcp.copyClaudeCode.button"_s);

    // Then only Claude Code's row confirms
    ASSERT_EQ(m_clipboard.size(), 2);
    EXPECT_TRUE(m_clipboard.last().startsWith(u"claude mcp add velmora -- "_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(u"settings.mcp.copiedClaudeDesktop"_s) == nullptr; }, 5000));
    ASSERT_TRUE(item(u"settings.mcp.copiedClaudeCode"_s));
    testing::keepScreenshot(testing::grabWhenStill(*m_shown.window), u"connect-ai-copied-light.png"_s, 40);

    // When its time is up, the confirmation fades out
    m_sleep.wake(0);
    m_sleep.wake(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(u"settings.mcp.copiedClaudeCode"_s) == nullptr; }, 5000));
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_F(ConnectAISectionInputTest, UnknownExecutable_HidesTheCopyRows)
{
    // When the card is shown without the executable's path
    show(u"light"_s, QString());

    // Then the copy rows are not there; the switch, guide and note are
    EXPECT_FALSE(item(u"settings.mcp.copyClaudeDesktop"_s));
    EXPECT_FALSE(item(u"settings.mcp.copyClaudeCode"_s));
    EXPECT_TRUE(item(u"settings.mcp.access"_s));
    EXPECT_TRUE(item(u"settings.mcp.guide"_s));
    EXPECT_TRUE(item(u"settings.mcp.privacy"_s));
}

} // namespace
} // namespace tessaro
