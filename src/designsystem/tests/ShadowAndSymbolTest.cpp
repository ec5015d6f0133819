#include "designsystem/ShadowRenderer.h"
#include "designsystem/Symbols.h"

#include "designsystem/tests/QmlTestEngine.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

TEST(ShadowRenderer, Render_RoundedRect_IsPaddedSoftAndTinted)
{
    // Given a 100 × 40 capsule with a 10 px shadow in opaque red
    const QImage image = ShadowRenderer::render(QSize(100, 40), 20, 10, QColor(0xE5, 0x48, 0x4D));
    const int margin = ShadowRenderer::margin(10);
    // Then the image is the shape plus the margin on every side
    ASSERT_EQ(image.size(), QSize(100 + 2 * margin, 40 + 2 * margin));
    // And it is solid in the middle, clear at the corner and soft at the edge
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_GT(middle.alpha(), 240);
    EXPECT_NEAR(middle.red(), 0xE5, 3);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    const int edge = image.pixelColor(image.width() / 2, margin).alpha();
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);
}

TEST(ShadowRenderer, NinePatch_Border_ReachesPastTheBlurredCorner)
{
    // Given a corner radius and a blur, Then the stretchable middle is one pixel wide and starts after
    // the corner plus twice the blur margin
    const int border = ShadowRenderer::ninePatchBorder(12, 8);
    const QSize shape = ShadowRenderer::ninePatchShapeSize(12, 8);
    EXPECT_EQ(border, 12 + 2 * ShadowRenderer::margin(8));
    EXPECT_EQ(shape.width(), 2 * border + 1);
    // And the middle column equals its neighbour just inside the border, so stretching it shows no seam
    const QImage image = ShadowRenderer::render(shape, 12, 8, Qt::black);
    const int y = ShadowRenderer::margin(8) + 1;
    EXPECT_NEAR(image.pixelColor(image.width() / 2, y).alpha(), image.pixelColor(border, y).alpha(), 2);
}

TEST(Symbols, OwnSymbolNames_CoverWhatTheComponentsDraw)
{
    // Given the names the design system's own components use
    for (const QString& name : {u"checkmark"_s, u"xmark"_s, u"questionmark"_s, u"sparkles"_s, u"doc.text"_s,
                                u"checkmark.square"_s, u"signpost.right"_s, u"stop.fill"_s, u"record.circle"_s,
                                u"exclamationmark.triangle"_s, u"tray"_s, u"cpu"_s, u"xmark.octagon"_s, u"trash"_s}) {
        // Then each has a drawing of our own
        EXPECT_TRUE(Symbols::hasOwnDrawing(name)) << name.toStdString();
        EXPECT_TRUE(Symbols::ownSymbolNames().contains(name)) << name.toStdString();
    }
    EXPECT_FALSE(Symbols::hasOwnDrawing(u"../symbols/xmark"_s));
}

TEST(Symbols, Render_Known_PaintsOnlyInTheColour)
{
    // Given a symbol rendered in ultramarine
    const QImage image = Symbols::render(u"stop.fill"_s, 48, QColor(0x26, 0x18, 0xDC));
    // Then it is the requested size, painted in that colour in the middle, transparent at the corner
    ASSERT_EQ(image.size(), QSize(48, 48));
    const QColor middle = image.pixelColor(24, 24);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_EQ(middle.rgb() & 0xFFFFFF, 0x2618DCu);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}

TEST(Symbols, Render_Unknown_DrawsACircleAndWarns)
{
    // Given a name no one draws, When rendered, Then a warning is logged and a circle stands in
    testing::MessageRecorder messages;
    const QImage image = Symbols::render(u"no.such.symbol"_s, 24, Qt::black);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().constFirst().contains(u"Símbolo desconocido"_s));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.pixelColor(12, 4).alpha(), 0);    // on the ring
    EXPECT_EQ(image.pixelColor(12, 12).alpha(), 0);   // hollow centre
}

} // namespace
} // namespace tessaro
