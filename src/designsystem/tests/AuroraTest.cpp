#include "designsystem/Aurora.h"
#include "designsystem/AuroraBlobCache.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(Aurora, AuroraLayerRect_1000x600_PlacesThePaddedDiscs)
{
    // Given a 1000 × 600 view and blur radius 30 (pad 2 × 75 = 150)
    const QSizeF view(1000, 600);
    const auto& blobs = auroraBlobs();
    // When each layer is placed
    // Then violet is 790 square at (140, 60), sky 870 at (960, 276), lilac 730 at (360, 576)
    const QRectF violet = auroraLayerRect(blobs[0], view, 30);
    EXPECT_EQ(violet.size(), QSizeF(790, 790));
    EXPECT_EQ(violet.center(), QPointF(140, 60));
    const QRectF sky = auroraLayerRect(blobs[1], view, 30);
    EXPECT_EQ(sky.size(), QSizeF(870, 870));
    EXPECT_EQ(sky.center(), QPointF(960, 276));
    const QRectF lilac = auroraLayerRect(blobs[2], view, 30);
    EXPECT_EQ(lilac.size(), QSizeF(730, 730));
    EXPECT_EQ(lilac.center(), QPointF(360, 576));
    EXPECT_EQ(blobs[2].driftScale, 1.2);
    EXPECT_EQ(blobs[0].token, ColorToken::auroraViolet);
}

TEST(Aurora, AuroraInset_WindowBlur_Is168)
{
    EXPECT_EQ(auroraInset(67), 168);
    EXPECT_EQ(auroraInset(30), 75);
}

TEST(Aurora, AuroraDiscDiameter_OnePixelWider_ChangesEveryDisc)
{
    // Given a view widened from 1000 to 1001, Then all three rounded diameters change; the height plays no part
    const auto& blobs = auroraBlobs();
    EXPECT_EQ(auroraDiscDiameter(blobs[0], 1001), 641);
    EXPECT_EQ(auroraDiscDiameter(blobs[1], 1001), 721);
    EXPECT_EQ(auroraDiscDiameter(blobs[2], 1001), 581);
}

TEST(Aurora, ClampedAuroraIntensity_OutOfRange_Clamps)
{
    EXPECT_EQ(clampedAuroraIntensity(1.4), 1.0);
    EXPECT_EQ(clampedAuroraIntensity(-0.2), 0.0);
    EXPECT_EQ(clampedAuroraIntensity(0.42), 0.42);
}

TEST(AuroraBlobCache, Image_Disc_IsBlurredAndPadded)
{
    // Given a cache, When a disc of 100 px with blur 10 at opacity 0.75 is asked
    AuroraBlobCache cache;
    const QImage image = cache.image(ColorToken::auroraSky, 100, 10, 0.75);
    // Then the bitmap holds the disc plus 25 px on each side, opaque-ish in the middle and clear at the corner
    ASSERT_EQ(image.size(), QSize(150, 150));
    const QColor centre = image.pixelColor(75, 75);
    EXPECT_NEAR(centre.alphaF(), 0.75, 0.03);
    EXPECT_NEAR(centre.blue(), 0xFF, 4);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    // And the edge of the disc is soft: half-way between inside and outside
    EXPECT_GT(image.pixelColor(25, 75).alphaF(), 0.2);
    EXPECT_LT(image.pixelColor(25, 75).alphaF(), 0.55);
}

TEST(AuroraBlobCache, Image_SameKey_ReusesAndFullCacheEmptiesFirst)
{
    AuroraBlobCache cache;
    // Given one bitmap, When asked again, Then it is the same image and nothing new is stored
    const QImage first = cache.image(ColorToken::auroraViolet, 8, 2, 0.5);
    EXPECT_EQ(cache.image(ColorToken::auroraViolet, 8, 2, 0.5).cacheKey(), first.cacheKey());
    EXPECT_EQ(cache.size(), 1);
    // When 24 distinct bitmaps are held and a 25th is rendered, Then the cache holds only that one
    for (int d = 9; d < 9 + 23; ++d)
        cache.image(ColorToken::auroraViolet, d, 2, 0.5);
    EXPECT_EQ(cache.size(), 24);
    cache.image(ColorToken::auroraLilac, 8, 2, 0.5);
    EXPECT_EQ(cache.size(), 1);
    // And a zero diameter gives nothing and stores nothing
    EXPECT_TRUE(cache.image(ColorToken::auroraLilac, 0, 2, 0.5).isNull());
    EXPECT_EQ(cache.size(), 1);
}

TEST(AuroraBlobCache, Image_ZeroOpacity_IsFullyTransparent)
{
    AuroraBlobCache cache;
    const QImage image = cache.image(ColorToken::auroraLilac, 40, 4, 0.0);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 0);
}

} // namespace
} // namespace tessaro
