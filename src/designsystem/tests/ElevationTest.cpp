#include "designsystem/Elevation.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(Elevation, ElevationLook_Levels_DrawTheirSurface)
{
    // Given each level in each colour scheme, When its look is asked
    // Then flat paints the square page background, card adapts to the scheme, glass is glass, sheet adds nothing
    for (bool dark : {false, true}) {
        const ElevationLook flat = elevationLook(Elevation::flat, dark);
        EXPECT_EQ(flat.fill, ColorToken::background);
        EXPECT_FALSE(flat.followsShape);
        EXPECT_FALSE(flat.border);

        const ElevationLook glass = elevationLook(Elevation::glass, dark);
        EXPECT_TRUE(glass.glass);
        EXPECT_FALSE(glass.fill);

        const ElevationLook sheet = elevationLook(Elevation::sheet, dark);
        EXPECT_FALSE(sheet.fill);
        EXPECT_FALSE(sheet.border);
        EXPECT_FALSE(sheet.glass);
        EXPECT_EQ(sheet.shadowOpacity, 0);
    }
}

TEST(Elevation, ElevationLook_Card_HairlineInDarkShadowInLight)
{
    // Given the card level
    const ElevationLook light = elevationLook(Elevation::card, false);
    const ElevationLook dark = elevationLook(Elevation::card, true);
    // Then both fill the shape with surface; dark has the border hairline and no shadow, light the reverse
    EXPECT_EQ(light.fill, ColorToken::surface);
    EXPECT_TRUE(light.followsShape);
    EXPECT_FALSE(light.border);
    EXPECT_DOUBLE_EQ(light.shadowOpacity, 0.06);
    EXPECT_DOUBLE_EQ(light.shadowRadius, 8);
    EXPECT_DOUBLE_EQ(light.shadowOffsetY, 2);
    EXPECT_EQ(dark.fill, ColorToken::surface);
    EXPECT_EQ(dark.border, ColorToken::border);
    EXPECT_DOUBLE_EQ(dark.shadowOpacity, 0);
}

TEST(Elevation, Elevation_Names_RoundTrip)
{
    for (Elevation level : {Elevation::flat, Elevation::card, Elevation::glass, Elevation::sheet})
        EXPECT_EQ(elevationFromName(QString(elevationName(level))), level);
    EXPECT_FALSE(elevationFromName(u"Card"));
}

} // namespace
} // namespace tessaro
