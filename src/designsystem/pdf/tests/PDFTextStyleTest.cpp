#include "designsystem/FontFamilies.h"
#include "designsystem/pdf/PDFBlock.h"
#include "designsystem/pdf/PDFPageRenderer.h"
#include "designsystem/pdf/PDFTextStyle.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

struct StyleRow {
    PDFTextStyle style;
    double size;
    QFont::Weight weight;
    double lineSpacing;
    ColorToken color;
};

TEST(PDFTextStyle, Styles_FontSpacingAndColour)
{
    const std::vector<StyleRow> rows{
        {PDFTextStyle::brand, 19, QFont::DemiBold, 1.0, ColorToken::textPrimary},
        {PDFTextStyle::title, 24, QFont::Bold, 1.0, ColorToken::textPrimary},
        {PDFTextStyle::meta, 10, QFont::Normal, 2.5, ColorToken::textSecondary},
        {PDFTextStyle::sectionTitle, 14, QFont::DemiBold, 1.0, ColorToken::textPrimary},
        {PDFTextStyle::subheading, 11.5, QFont::DemiBold, 1.0, ColorToken::textPrimary},
        {PDFTextStyle::lead, 11.5, QFont::Medium, 2.5, ColorToken::textPrimary},
        {PDFTextStyle::body, 10.5, QFont::Normal, 2.5, ColorToken::textPrimary},
        {PDFTextStyle::emphasis, 10.5, QFont::Medium, 1.0, ColorToken::textPrimary},
        {PDFTextStyle::detail, 9, QFont::Normal, 2.0, ColorToken::textSecondary},
        {PDFTextStyle::timestamp, 9, QFont::Medium, 1.0, ColorToken::textSecondary},
        {PDFTextStyle::transcript, 9, QFont::Normal, 2.0, ColorToken::textPrimary},
        {PDFTextStyle::speaker, 9, QFont::DemiBold, 1.0, ColorToken::accent},
        {PDFTextStyle::eyebrow, 8.5, QFont::DemiBold, 1.0, ColorToken::accent},
        {PDFTextStyle::pageNumber, 8, QFont::Normal, 1.0, ColorToken::muted},
        {PDFTextStyle::footer, 8, QFont::DemiBold, 1.0, ColorToken::textSecondary},
    };
    ASSERT_EQ(rows.size(), allPDFTextStyles().size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const StyleRow& row = rows[index];
        SCOPED_TRACE(pdfTextStyleName(row.style).data());
        EXPECT_EQ(allPDFTextStyles()[index], row.style);
        const QFont font = pdfFont(row.style);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), row.size);
        EXPECT_EQ(font.weight(), row.weight);
        EXPECT_DOUBLE_EQ(pdfLineSpacing(row.style), row.lineSpacing);
        EXPECT_EQ(pdfDefaultColor(row.style), row.color);
    }
}

TEST(PDFTextStyle, Faces_SerifBrandAndEqualWidthDigits)
{
    EXPECT_EQ(pdfFont(PDFTextStyle::body).family(), interfaceFontFamily());
    EXPECT_EQ(pdfFont(PDFTextStyle::timestamp).family(), tabularDigitsFontFamily());
    EXPECT_EQ(pdfFont(PDFTextStyle::pageNumber).family(), tabularDigitsFontFamily());
    // The brand is set in the serif face whenever one of ours is installed.
    if (serifDisplayFontFamily() != u"serif"_s)
        EXPECT_EQ(pdfFont(PDFTextStyle::brand).family(), serifDisplayFontFamily());
    else
        EXPECT_EQ(pdfFont(PDFTextStyle::brand).family(), interfaceFontFamily());
}

TEST(PDFTextStyle, Colours_LightValueOpaque)
{
    EXPECT_EQ(pdfColor(ColorToken::textPrimary), QColor(0x0E, 0x10, 0x33));
    EXPECT_EQ(pdfColor(ColorToken::accent), QColor(0x3A, 0x46, 0xA0));
    EXPECT_EQ(pdfColor(ColorToken::border).alpha(), 255);
}

TEST(PDFText, Styled_RunsJoinAndFirstFont)
{
    // Given a time stamp followed by a speaker, with the speaker tinted
    const PDFText text = PDFText::styled(u"12:30"_s, PDFTextStyle::timestamp)
                         + PDFText::styled(u"  Ana"_s, PDFTextStyle::speaker, ColorToken::warning);
    // Then both runs keep their look, and the block is measured with the first one's font
    ASSERT_EQ(text.runs().size(), 2);
    EXPECT_EQ(text.plainText(), u"12:30  Ana"_s);
    EXPECT_EQ(text.runs()[1].color, pdfColor(ColorToken::warning));
    EXPECT_EQ(text.runs()[0].color, pdfColor(ColorToken::textSecondary));
    EXPECT_EQ(text.firstFont(), pdfFont(PDFTextStyle::timestamp));
    EXPECT_FALSE(text.isEmpty());
}

TEST(PDFText, Empty_NoRunsAndTheBodyFont)
{
    const PDFText empty = PDFText::styled(QString(), PDFTextStyle::title) + PDFText();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.runs().isEmpty());
    EXPECT_DOUBLE_EQ(empty.firstFont().pointSizeF(), 10.5);
    EXPECT_EQ(empty.firstFont().weight(), QFont::Normal);
    EXPECT_EQ(pdfTextHeight(empty, 300), 0);
}

TEST(PDFText, Height_GrowsWithLinesAndLineBreaks)
{
    const PDFText one = PDFText::styled(u"One line"_s, PDFTextStyle::body);
    const PDFText two = PDFText::styled(u"One line\nTwo lines"_s, PDFTextStyle::body);
    const double line = pdfLineHeight(pdfFont(PDFTextStyle::body));
    EXPECT_NEAR(pdfTextHeight(one, 300), line, 0.01);
    // Two lines are two line heights and the style's spacing between them.
    EXPECT_NEAR(pdfTextHeight(two, 300), 2 * line + 2.5, 0.01);
    // A narrow column wraps a long text onto more lines.
    const PDFText longText = PDFText::styled(u"word "_s.repeated(40), PDFTextStyle::body);
    EXPECT_GT(pdfTextHeight(longText, 100), 5 * line);
}

TEST(PDFListMarker, Gutter_PerKind)
{
    struct Row {
        const char* name;
        PDFListMarker marker;
        double gutter;
    };
    const std::vector<Row> rows{
        {"smallSymbol", PDFListMarker::symbol(u"flag"_s, ColorToken::accent, 9), 18},
        {"sectionSymbol", PDFListMarker::symbol(u"flag"_s, ColorToken::accent, 12), 22},
        {"oddSymbol", PDFListMarker::symbol(u"flag"_s, ColorToken::accent, 12.5), 23},
        {"checkbox", PDFListMarker::checkbox(true), 18},
        {"none", PDFListMarker::none(), 0},
        {"bullet", PDFListMarker::bullet(), 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(row.marker.gutterWidth(), row.gutter);
    }
}

TEST(PDFPageRenderer, SymbolImage_KnownInTintUnknownNone)
{
    // A known symbol comes at six times its size, painted in the tint.
    const auto flag = PDFPageRenderer::symbolImage(u"checkmark"_s, ColorToken::accent, 10);
    ASSERT_TRUE(flag.has_value());
    EXPECT_DOUBLE_EQ(flag->width, 10);
    EXPECT_EQ(flag->image.width(), 60);
    bool tinted = false;
    for (int y = 0; y < flag->image.height() && !tinted; ++y) {
        for (int x = 0; x < flag->image.width() && !tinted; ++x) {
            const QColor pixel = flag->image.pixelColor(x, y);
            tinted = pixel.alpha() == 255 && pixel.rgb() == pdfColor(ColorToken::accent).rgb();
        }
    }
    EXPECT_TRUE(tinted);
    // An unknown name draws nothing rather than a stand-in.
    EXPECT_FALSE(PDFPageRenderer::symbolImage(u"no.such.symbol"_s, ColorToken::accent, 10).has_value());
}

TEST(PDFPageRenderer, PageSize_LetterAndA4)
{
    EXPECT_EQ(PDFPageRenderer::pageSize(true), QSizeF(612, 792));
    EXPECT_EQ(PDFPageRenderer::pageSize(false), QSizeF(595.2, 841.8));
}

} // namespace
} // namespace tessaro
