#include "designsystem/internal/PortalDesktopPreferences.h"

#include "designsystem/tests/doubles/FixedDesktopPreferences.h"

#include <QDBusVariant>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using Namespaces = QMap<QString, QVariantMap>;

struct PortalRow {
    const char* name;
    Namespaces settings;
    DesktopSnapshot expected;
};

class PortalSettings : public ::testing::TestWithParam<PortalRow> {};

TEST_P(PortalSettings, SnapshotFromPortalSettings_Namespaces_FoldIntoASnapshot)
{
    // Given what the portal answered, When folded, Then the snapshot says what the desktop prefers
    EXPECT_EQ(snapshotFromPortalSettings(GetParam().settings), GetParam().expected);
}

const QString kAppearance = u"org.freedesktop.appearance"_s;
const QString kGnome = u"org.gnome.desktop.interface"_s;
const QString kA11y = u"org.gnome.desktop.a11y.interface"_s;

INSTANTIATE_TEST_SUITE_P(Rows, PortalSettings, ::testing::Values(
    PortalRow{"NothingKnown", {}, {}},
    PortalRow{"PrefersDark", {{kAppearance, {{u"color-scheme"_s, 1u}}}}, testing::desktop(true)},
    PortalRow{"PrefersLight", {{kAppearance, {{u"color-scheme"_s, 2u}}}}, testing::desktop(false)},
    PortalRow{"NoPreference", {{kAppearance, {{u"color-scheme"_s, 0u}}}}, {}},
    PortalRow{"WrappedInAVariant",
              {{kAppearance, {{u"color-scheme"_s, QVariant::fromValue(QDBusVariant(1u))}}}}, testing::desktop(true)},
    PortalRow{"GnomeAnimationsOff", {{kGnome, {{u"enable-animations"_s, false}}}}, testing::desktop(std::nullopt, true)},
    PortalRow{"FreedesktopMotionWinsOverGnome",
              {{kAppearance, {{u"reduced-motion"_s, 0u}}}, {kGnome, {{u"enable-animations"_s, false}}}},
              testing::desktop(std::nullopt, false)},
    PortalRow{"GnomeHighContrast", {{kA11y, {{u"high-contrast"_s, true}}}}, testing::desktop(std::nullopt, std::nullopt, true)},
    PortalRow{"FreedesktopContrast", {{kAppearance, {{u"contrast"_s, 1u}}}}, testing::desktop(std::nullopt, std::nullopt, true)},
    PortalRow{"TextScaling", {{kGnome, {{u"text-scaling-factor"_s, 1.25}}}}, testing::desktop(std::nullopt, std::nullopt, std::nullopt, 1.25)},
    PortalRow{"AbsurdTextScalingIgnored", {{kGnome, {{u"text-scaling-factor"_s, 40.0}}}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
