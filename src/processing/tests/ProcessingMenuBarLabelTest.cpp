#include "processing/view/ProcessingMenuBarLabel.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

constexpr int kSize = 64;

// The strongest opacity drawn near a point of the ring (a 16-unit grid scaled to 64 pixels).
int alphaNear(const QImage& image, double gridX, double gridY)
{
    const double scale = kSize / 16.0;
    int strongest = 0;
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy)
            strongest = std::max(strongest, qAlpha(image.pixel(int(gridX * scale) + dx, int(gridY * scale) + dy)));
    }
    return strongest;
}

// Points on the ring (radius 7 around the centre 8, 8): top, right, bottom, left.
struct RingPoints {
    int top, right, bottom, left;
};

RingPoints ring(double fraction)
{
    const QImage image = ProcessingMenuBarLabel::image(fraction, kSize, Qt::black);
    return {alphaNear(image, 8, 1), alphaNear(image, 15, 8), alphaNear(image, 8, 15), alphaNear(image, 1, 8)};
}

struct LabelCase {
    const char* name;
    double fraction;
    bool top, right, bottom, left; // drawn opaque (the arc) rather than faint (the track)
};

class ProcessingMenuBarLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ProcessingMenuBarLabelTest, Image_ArcRunsClockwiseFromTheTop)
{
    // Given the ring for a fraction
    const LabelCase& c = GetParam();
    const RingPoints points = ring(c.fraction);

    // Then the arc covers exactly the expected quarters; the rest shows the faint track
    const auto check = [](int alpha, bool opaque, const char* where) {
        if (opaque)
            EXPECT_GT(alpha, 200) << where;
        else
            EXPECT_TRUE(alpha > 40 && alpha < 110) << where << " alpha " << alpha;
    };
    check(points.right, c.right, "right");
    check(points.bottom, c.bottom, "bottom");
    check(points.left, c.left, "left");
    check(points.top, c.top, "top");
}

const double nan = std::numeric_limits<double>::quiet_NaN();

const LabelCase labelCases[] = {
    {"Zero", 0, false, false, false, false},
    {"Negative", -0.2, false, false, false, false},
    {"NotANumber", nan, false, false, false, false},
    {"Quarter", 0.3, true, true, false, false},
    {"Half", 0.55, true, true, true, false},
    {"Full", 1, true, true, true, true},
    {"BeyondFull", 1.7, true, true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Fractions, ProcessingMenuBarLabelTest, ::testing::ValuesIn(labelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessingMenuBarLabelTextTest, AccessibleText_NamesTheAverageAsAWholePercentage)
{
    EXPECT_EQ(ProcessingMenuBarLabel::accessibleText(0.625),
              u"Processing "_s + QLocale().toString(63) + QLocale().percent());
    EXPECT_EQ(ProcessingMenuBarLabel::accessibleText(nan), u"Processing "_s + QLocale().toString(0) + QLocale().percent());
}

TEST(ProcessingMenuBarLabelTextTest, Image_DrawsInTheInkAskedFor)
{
    const QImage image = ProcessingMenuBarLabel::image(1, 32, QColor(u"#2618DC"_s));
    const QColor top = image.pixelColor(16, 2);
    EXPECT_EQ(top.alpha(), 255);
    EXPECT_EQ(top.rgb(), QColor(u"#2618DC"_s).rgb());
}

} // namespace
} // namespace tessaro
