#include "designsystem/pdf/PDFTextStyle.h"

#include "designsystem/FontFamilies.h"

#include <QFontDatabase>
#include <QImage>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

enum class Face : std::uint8_t { interface, serif, tabularDigits };

struct StyleRow {
    PDFTextStyle style;
    QLatin1StringView name;
    double size;
    QFont::Weight weight;
    Face face;
    double lineSpacing;
    ColorToken color;
};

constexpr std::array<StyleRow, kPDFTextStyleCount> kStyles{{
    {PDFTextStyle::brand, "brand"_L1, 19, QFont::DemiBold, Face::serif, 1.0, ColorToken::textPrimary},
    {PDFTextStyle::title, "title"_L1, 24, QFont::Bold, Face::interface, 1.0, ColorToken::textPrimary},
    {PDFTextStyle::meta, "meta"_L1, 10, QFont::Normal, Face::interface, 2.5, ColorToken::textSecondary},
    {PDFTextStyle::sectionTitle, "sectionTitle"_L1, 14, QFont::DemiBold, Face::interface, 1.0, ColorToken::textPrimary},
    {PDFTextStyle::subheading, "subheading"_L1, 11.5, QFont::DemiBold, Face::interface, 1.0, ColorToken::textPrimary},
    {PDFTextStyle::lead, "lead"_L1, 11.5, QFont::Medium, Face::interface, 2.5, ColorToken::textPrimary},
    {PDFTextStyle::body, "body"_L1, 10.5, QFont::Normal, Face::interface, 2.5, ColorToken::textPrimary},
    {PDFTextStyle::emphasis, "emphasis"_L1, 10.5, QFont::Medium, Face::interface, 1.0, ColorToken::textPrimary},
    {PDFTextStyle::detail, "detail"_L1, 9, QFont::Normal, Face::interface, 2.0, ColorToken::textSecondary},
    {PDFTextStyle::timestamp, "timestamp"_L1, 9, QFont::Medium, Face::tabularDigits, 1.0, ColorToken::textSecondary},
    {PDFTextStyle::transcript, "transcript"_L1, 9, QFont::Normal, Face::interface, 2.0, ColorToken::textPrimary},
    {PDFTextStyle::speaker, "speaker"_L1, 9, QFont::DemiBold, Face::interface, 1.0, ColorToken::accent},
    {PDFTextStyle::eyebrow, "eyebrow"_L1, 8.5, QFont::DemiBold, Face::interface, 1.0, ColorToken::accent},
    {PDFTextStyle::pageNumber, "pageNumber"_L1, 8, QFont::Normal, Face::tabularDigits, 1.0, ColorToken::muted},
    {PDFTextStyle::footer, "footer"_L1, 8, QFont::DemiBold, Face::interface, 1.0, ColorToken::textSecondary},
}};

const StyleRow& row(PDFTextStyle style)
{
    return kStyles[std::size_t(style)];
}

// The serif face when one of ours is installed; the generic "serif" would be a guess of the
// desktop's, so the brand then keeps the interface face.
QString serifFamily()
{
    const QString family = serifDisplayFontFamily();
    return QFontDatabase::hasFamily(family) && family != u"serif"_s ? family : interfaceFontFamily();
}

} // namespace

const std::array<PDFTextStyle, kPDFTextStyleCount>& allPDFTextStyles()
{
    static const std::array<PDFTextStyle, kPDFTextStyleCount> styles = [] {
        std::array<PDFTextStyle, kPDFTextStyleCount> all{};
        for (std::size_t index = 0; index < all.size(); ++index)
            all[index] = kStyles[index].style;
        return all;
    }();
    return styles;
}

QLatin1StringView pdfTextStyleName(PDFTextStyle style)
{
    return row(style).name;
}

QFont pdfSystemFont(double pointSize, QFont::Weight weight)
{
    QFont font(interfaceFontFamily());
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    // Documents are vector drawings: hinting to a screen's pixel grid would only shift glyphs.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont pdfFont(PDFTextStyle style)
{
    const StyleRow& r = row(style);
    QFont font = pdfSystemFont(r.size, r.weight);
    switch (r.face) {
    case Face::interface: break;
    case Face::serif: font.setFamily(serifFamily()); break;
    case Face::tabularDigits: font.setFamily(tabularDigitsFontFamily()); break;
    }
    return font;
}

double pdfLineSpacing(PDFTextStyle style)
{
    return row(style).lineSpacing;
}

ColorToken pdfDefaultColor(PDFTextStyle style)
{
    return row(style).color;
}

QColor pdfColor(ColorToken token)
{
    return hexSet(token).color(AppearanceVariant::light);
}

QPaintDevice* pdfPointDevice()
{
    // 2835 dots per metre is 72.009 dots per inch, which Qt rounds to 72.
    thread_local QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

PDFText PDFText::styled(const QString& text, PDFTextStyle style, std::optional<ColorToken> color)
{
    PDFText result;
    if (!text.isEmpty())
        result.m_runs.append({text, pdfFont(style), pdfColor(color.value_or(pdfDefaultColor(style))),
                              pdfLineSpacing(style)});
    return result;
}

QString PDFText::plainText() const
{
    QString text;
    for (const PDFTextRun& run : m_runs)
        text += run.text;
    return text;
}

bool PDFText::isEmpty() const
{
    return std::ranges::all_of(m_runs, [](const PDFTextRun& run) { return run.text.isEmpty(); });
}

QFont PDFText::firstFont() const
{
    for (const PDFTextRun& run : m_runs) {
        if (!run.text.isEmpty())
            return run.font;
    }
    return pdfSystemFont(10.5);
}

PDFText& PDFText::operator+=(const PDFText& other)
{
    for (const PDFTextRun& run : other.m_runs) {
        if (!run.text.isEmpty())
            m_runs.append(run);
    }
    return *this;
}

} // namespace tessaro
