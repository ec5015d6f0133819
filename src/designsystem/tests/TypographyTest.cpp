#include "designsystem/FontFamilies.h"
#include "designsystem/Haptics.h"
#include "designsystem/Typography.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

// QFont keeps letter spacing in 1/64 px steps.
constexpr double kSpacingStep = 1.0 / 64;

struct DisplayRow {
    DisplayStyle style;
    double size;
    QFont::Weight weight;
    double tracking;
};

TEST(Typography, DisplayFont_Styles_SizeWeightAndTracking)
{
    // Given the three display styles at the default text size
    const std::vector<DisplayRow> rows{
        {DisplayStyle::hero, 52, QFont::Black, -1.56},
        {DisplayStyle::title, 30, QFont::ExtraBold, -0.9},
        {DisplayStyle::headline, 22, QFont::ExtraBold, -0.66},
    };
    for (const DisplayRow& row : rows) {
        SCOPED_TRACE(displayStyleName(row.style).data());
        // When the font is built
        const QFont font = displayFont(row.style, 1.0);
        // Then size, weight and negative tracking match the style
        EXPECT_EQ(font.pixelSize(), int(row.size));
        EXPECT_EQ(font.weight(), row.weight);
        EXPECT_NEAR(font.letterSpacing(), row.tracking, kSpacingStep);
        EXPECT_EQ(font.letterSpacingType(), QFont::AbsoluteSpacing);
    }
    EXPECT_EQ(kAllDisplayStyles[0], DisplayStyle::hero);
    EXPECT_EQ(kAllDisplayStyles[2], DisplayStyle::headline);
}

TEST(Typography, DisplayFont_LargerText_GrowsSizeAndTracking)
{
    // Given a desktop text scale of 1.5, Then the headline grows and its tracking with it
    const QFont font = displayFont(DisplayStyle::headline, 1.5);
    EXPECT_EQ(font.pixelSize(), 33);
    EXPECT_NEAR(font.letterSpacing(), -0.99, kSpacingStep);
}

TEST(Typography, Font_Roles_NineteenWithWeightsAndFaces)
{
    // Given the shared fonts
    ASSERT_EQ(allFontRoles().size(), 19u);
    EXPECT_EQ(fontRoleName(FontRole::subheadlineSemibold), "subheadlineSemibold"_L1);
    // Then weights replace the style's own and sizes follow the style
    EXPECT_EQ(font(FontRole::subheadlineSemibold, 1).weight(), QFont::DemiBold);
    EXPECT_EQ(font(FontRole::subheadlineSemibold, 1).pixelSize(), int(textStyleSize(TextStyle::subheadline)));
    EXPECT_EQ(font(FontRole::largeTitleBold, 1).weight(), QFont::Bold);
    EXPECT_EQ(font(FontRole::bodyMedium, 1).weight(), QFont::Medium);
    EXPECT_EQ(font(FontRole::body, 2).pixelSize(), 2 * font(FontRole::body, 1).pixelSize());
    EXPECT_EQ(font(FontRole::captionMonospacedDigits, 1).family(), tabularDigitsFontFamily());
    // And the serif display is 34 px medium in the serif display face
    const QFont serif = font(FontRole::serifDisplay, 1);
    EXPECT_EQ(serif.pixelSize(), 34);
    EXPECT_EQ(serif.weight(), QFont::Medium);
    EXPECT_EQ(serif.family(), serifDisplayFontFamily());
}

TEST(Typography, SerifDisplayFontFamily_PrefersNewsreaderThenYrsa)
{
    // Given the fonts installed by scripts/install-deps
    const QString family = serifDisplayFontFamily();
    // Then the serif face is Newsreader when present, else Yrsa
    if (QFontDatabase::hasFamily(u"Newsreader"_s))
        EXPECT_EQ(family, u"Newsreader"_s);
    else
        EXPECT_EQ(family, u"Yrsa"_s);
    EXPECT_EQ(interfaceFontFamily(), u"Inter"_s);
}

TEST(Haptics, HapticFeedback_OnlyMarkerAddedAsksForOne)
{
    for (HapticEvent event : {HapticEvent::recordingStart, HapticEvent::recordingStop, HapticEvent::recordingPauseResume,
                              HapticEvent::processingReady, HapticEvent::error, HapticEvent::selectionChange,
                              HapticEvent::newVoice})
        EXPECT_EQ(hapticFeedback(event), HapticFeedback::none);
    EXPECT_EQ(hapticFeedback(HapticEvent::markerAdded), HapticFeedback::alignment);
}

} // namespace
} // namespace tessaro
