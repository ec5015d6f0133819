#pragma once

#include "designsystem/ColorToken.h"

#include <QColor>
#include <QFont>
#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QPaintDevice;

namespace tessaro {

/// The fifteen text styles of every PDF document, in this order.
enum class PDFTextStyle : std::uint8_t {
    brand, title, meta, sectionTitle, subheading, lead, body, emphasis, detail, timestamp, transcript, speaker,
    eyebrow, pageNumber, footer,
};

/// Number of PDF text styles.
inline constexpr int kPDFTextStyleCount = 15;

/// Every PDF text style in declaration order.
const std::array<PDFTextStyle, kPDFTextStyleCount>& allPDFTextStyles();

/// The style's name ("brand", … "footer").
QLatin1StringView pdfTextStyleName(PDFTextStyle style);

/// The style's font, sized in points: the interface face unless the style says otherwise (the serif
/// face for the brand, the equal-width-digit face for time stamps and page numbers).
QFont pdfFont(PDFTextStyle style);

/// Points added between two lines of a paragraph in this style.
double pdfLineSpacing(PDFTextStyle style);

/// The colour the style's text takes when no other is given.
ColorToken pdfDefaultColor(PDFTextStyle style);

/// A token's colour in a document: always its light value, opaque.
QColor pdfColor(ColorToken token);

/// The interface face at `pointSize` and `weight`: the fonts the renderer measures fixed spaces with.
QFont pdfSystemFont(double pointSize, QFont::Weight weight = QFont::Normal);

/// A paint device of 72 dots per inch, so that one unit is one point: documents are measured on it.
/// One per thread.
QPaintDevice* pdfPointDevice();

/// A piece of a PDF text with its own look.
struct PDFTextRun {
    QString text;
    QFont font;
    QColor color;
    double lineSpacing = 0; ///< points between lines; the paragraph takes the first run's

    friend bool operator==(const PDFTextRun&, const PDFTextRun&) = default;
};

/// A text made of runs of several styles, drawn as one paragraph (line breaks in it included).
class PDFText {
public:
    PDFText() = default;

    /// The text in a style's font and line spacing, in `color` or else the style's default colour.
    static PDFText styled(const QString& text, PDFTextStyle style, std::optional<ColorToken> color = std::nullopt);

    /// The runs in order.
    const QList<PDFTextRun>& runs() const { return m_runs; }

    /// The characters of every run joined.
    QString plainText() const;

    /// Whether there is no character at all.
    bool isEmpty() const;

    /// The font of the first character; the 10.5-point interface font when there is none.
    QFont firstFont() const;

    /// Points by which the lines after the first start further right, with one tab stop there:
    /// a list item's "•\t" then keeps its wrapped lines under its text. 0 by default.
    double headIndent() const { return m_headIndent; }
    PDFText& setHeadIndent(double points)
    {
        m_headIndent = points;
        return *this;
    }

    /// Appends the runs of `other`.
    PDFText& operator+=(const PDFText& other);
    friend PDFText operator+(PDFText left, const PDFText& right)
    {
        left += right;
        return left;
    }
    friend bool operator==(const PDFText&, const PDFText&) = default;

private:
    QList<PDFTextRun> m_runs;
    double m_headIndent = 0;
};

} // namespace tessaro
