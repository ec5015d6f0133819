#include "designsystem/AppearanceSettings.h"

#include "designsystem/tests/doubles/FixedDesktopPreferences.h"

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

class AppearanceSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }

    std::unique_ptr<AppearanceSettings> make(DesktopSnapshot desktop)
    {
        auto preferences = std::make_unique<testing::FixedDesktopPreferences>(desktop);
        m_desktop = preferences.get();
        return std::make_unique<AppearanceSettings>(std::move(preferences));
    }

    testing::FixedDesktopPreferences* m_desktop = nullptr;
};

TEST_F(AppearanceSettingsTest, AppearanceSettings_System_FollowsTheDesktop)
{
    // Given no stored choice and a desktop that prefers dark
    auto settings = make(testing::desktop(true));
    // Then the appearance is "system" and dark
    EXPECT_EQ(settings->appearance(), u"system"_s);
    EXPECT_TRUE(settings->dark());
    EXPECT_EQ(settings->variant(), AppearanceVariant::dark);

    // When the desktop switches to light, Then it follows and tells its listeners once
    QSignalSpy changed(settings.get(), &AppearanceSettings::effectiveChanged);
    m_desktop->set(testing::desktop(false));
    EXPECT_FALSE(settings->dark());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(AppearanceSettingsTest, AppearanceSettings_UnknownDesktopPreference_IsLight)
{
    auto settings = make({});
    EXPECT_FALSE(settings->dark());
    EXPECT_FALSE(settings->reduceMotion());
    EXPECT_FALSE(settings->reduceTransparency());
    EXPECT_FALSE(settings->highContrast());
}

TEST_F(AppearanceSettingsTest, AppearanceSettings_StoredChoice_OverridesTheDesktop)
{
    struct Row {
        const char* stored;
        bool desktopDark;
        QString expectedAppearance;
        bool expectedDark;
    };
    const std::vector<Row> rows{
        {"light", true, u"light"_s, false},
        {"dark", false, u"dark"_s, true},
        {"system", true, u"system"_s, true},
        {"purple", true, u"system"_s, true}, // an unknown stored text behaves like "system"
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        // Given a stored appearance
        QSettings().setValue(u"appearance"_s, QString::fromLatin1(row.stored));
        // When the settings are read
        auto settings = make(testing::desktop(row.desktopDark));
        // Then the stored choice wins, or the desktop for "system"
        EXPECT_EQ(settings->appearance(), row.expectedAppearance);
        EXPECT_EQ(settings->dark(), row.expectedDark);
    }
}

TEST_F(AppearanceSettingsTest, AppearanceSettings_SetAppearance_StoresAndNotifies)
{
    auto settings = make(testing::desktop(false));
    QSignalSpy appearance(settings.get(), &AppearanceSettings::appearanceChanged);
    // When the user picks dark, Then it is stored under "appearance" and takes effect
    settings->setAppearance(u"dark"_s);
    EXPECT_EQ(QSettings().value(u"appearance"_s).toString(), u"dark"_s);
    EXPECT_TRUE(settings->dark());
    EXPECT_EQ(appearance.count(), 1);
    // When the same choice is made again, Then nothing is announced
    settings->setAppearance(u"dark"_s);
    EXPECT_EQ(appearance.count(), 1);
    // When an unknown text is given, Then "system" is stored
    settings->setAppearance(u"sepia"_s);
    EXPECT_EQ(QSettings().value(u"appearance"_s).toString(), u"system"_s);
}

TEST_F(AppearanceSettingsTest, AppearanceSettings_Accessibility_DefaultsFromDesktopUntilSet)
{
    // Given a desktop asking for reduced motion and high contrast
    auto settings = make(testing::desktop(true, true, true));
    // Then both are in force, and colours use the high-contrast dark column
    EXPECT_TRUE(settings->reduceMotion());
    EXPECT_TRUE(settings->highContrast());
    EXPECT_EQ(settings->variant(), AppearanceVariant::highContrastDark);
    // When the user turns reduce motion off here, Then the user's choice wins over the desktop's
    settings->setReduceMotion(false);
    EXPECT_FALSE(settings->reduceMotion());
    m_desktop->set(testing::desktop(true, true, false));
    EXPECT_FALSE(settings->reduceMotion());
    EXPECT_FALSE(settings->highContrast());
    // And reduce transparency is only ever the user's own choice
    settings->setReduceTransparency(true);
    EXPECT_TRUE(settings->reduceTransparency());
}

} // namespace
} // namespace tessaro
