#include "designsystem/view/Theme.h"
#include "platform/testing/ScreenTesting.h"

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

/// The settings pane around the card: the card at its width, over the design system's own
/// appearance settings, as the settings page shows it.
const QByteArray paneContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Settings

Item {
    id: pane
    AppearanceSettingsSection {
        x: 24
        y: 24
        width: pane.width - 48
        appearance: Theme.settings
    }
}
)";

const QStringList appearanceKeys{u"appearance"_s, u"reduceMotion"_s, u"reduceTransparency"_s};

struct AppearanceCase {
    const char* name;
    const char* shown;  ///< the appearance the card is shown in
    const char* chosen; ///< the appearance the user then picks
    bool darkAfter;
};

class AppearanceSettingsScreenTest : public ::testing::TestWithParam<AppearanceCase> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        forgetChoices();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_shown = {};
        m_warnings.reset();
        forgetChoices();
    }

    static void forgetChoices()
    {
        QSettings settings;
        for (const QString& key : appearanceKeys)
            settings.remove(key);
    }

    /// The engine's theme, made the way the views make it.
    Theme* theme() { return testing::designTheme(m_engine); }

    QQuickItem* item(const QString& name) const { return testing::visibleItem(m_shown.root.get(), name); }

    void click(const QString& name)
    {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_shown.window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    void saveScreenshot(const QString& name) { testing::keepScreenshot(m_shown.window->grabWindow(), name, 20); }

    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    testing::ShownScreen m_shown;
};

TEST_P(AppearanceSettingsScreenTest, AppearanceSection_ShowsAndStoresEveryChoice)
{
    // Given the card shown in one appearance
    const AppearanceCase& c = GetParam();
    Theme* const theme = this->theme();
    ASSERT_TRUE(theme);
    m_shown = testing::showInAppWindow(m_engine, QString::fromLatin1(c.shown), paneContent,
                                       QUrl(u"qrc:/Tessaro/Settings/tests/AppearancePane.qml"_s), {}, QSize(620, 320));
    ASSERT_TRUE(m_shown.root);
    QQuickItem* const picker = item(u"settings.appearance"_s);
    ASSERT_TRUE(picker);
    // The picker's indicator glides to the selection it is given once its segments exist.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->property("gliding").toBool(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_shown.window.get()));
    saveScreenshot(u"settings-appearance-%1.png"_s.arg(QString::fromLatin1(c.name)));
    for (const QString& name : {u"settings.appearance.system"_s, u"settings.appearance.light"_s,
                                u"settings.appearance.dark"_s, u"settings.reduceMotion"_s,
                                u"settings.reduceTransparency"_s})
        EXPECT_TRUE(item(name)) << name.toStdString();
    EXPECT_FALSE(item(u"settings.reduceMotion"_s)->property("checked").toBool());
    EXPECT_FALSE(item(u"settings.reduceTransparency"_s)->property("checked").toBool());

    // When the user picks another appearance and turns both switches on
    click(u"settings.appearance."_s + QString::fromLatin1(c.chosen));
    click(u"settings.reduceMotion"_s);
    click(u"settings.reduceTransparency"_s);

    // Then each choice is stored under the design system's keys and in force at once
    const QSettings stored;
    EXPECT_EQ(stored.value(u"appearance"_s).toString(), QString::fromLatin1(c.chosen));
    EXPECT_EQ(stored.value(u"reduceMotion"_s).toBool(), true);
    EXPECT_EQ(stored.value(u"reduceTransparency"_s).toBool(), true);
    EXPECT_EQ(theme->dark(), c.darkAfter);
    EXPECT_TRUE(theme->reduceMotion());
    EXPECT_TRUE(theme->reduceTransparency());
    EXPECT_TRUE(item(u"settings.reduceMotion"_s)->property("checked").toBool());
    EXPECT_TRUE(item(u"settings.reduceTransparency"_s)->property("checked").toBool());

    // And turning a switch off again stores that too, the switch following the stored value
    click(u"settings.reduceMotion"_s);
    EXPECT_EQ(QSettings().value(u"reduceMotion"_s).toBool(), false);
    EXPECT_FALSE(theme->reduceMotion());
    theme->settings()->setReduceMotion(true);
    EXPECT_TRUE(item(u"settings.reduceMotion"_s)->property("checked").toBool()) << "still bound to the setting";
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Appearances, AppearanceSettingsScreenTest,
    ::testing::Values(AppearanceCase{"light", "light", "dark", true}, AppearanceCase{"dark", "dark", "light", false},
                      AppearanceCase{"system", "system", "dark", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
