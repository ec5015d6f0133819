#pragma once

#include "designsystem/ColorToken.h"
#include "designsystem/pdf/PDFBlock.h"
#include "designsystem/pdf/PDFTextStyle.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPdfWriter;

namespace tessaro {

/// A symbol of the design system rendered for a document: the picture and its size in points.
struct PDFSymbolImage {
    QImage image; ///< six times the point size in pixels, so it stays sharp
    double width = 0;
    double height = 0;
};

/// Draws the paginated PDF documents of the application on a QPdfWriter, with one look for all:
/// fixed text styles, colours and page geometry, a brand header on the first page and a footer
/// (brand mark, wordmark, page number) on every page. Coordinates are points with the origin at
/// the bottom-left corner of the page; the cursor is the y of the top edge of the next thing drawn
/// and moves down as content is added. Text flows over as many pages as it needs.
///
/// Works on any thread where a QGuiApplication exists; one renderer belongs to one thread.
class PDFPageRenderer {
public:
    /// The page size in points: US Letter (612 × 792) or A4 (595.2 × 841.8).
    static QSizeF pageSize(bool letterSize);

    /// The brand icon of the documents, decoded once per process; null when the resource is missing.
    static QImage brandIcon();

    /// A design-system symbol in one colour at `pointSize`; none for a name the design system does not know.
    static std::optional<PDFSymbolImage> symbolImage(const QString& name, ColorToken tint, double pointSize);

    /// Sets `writer` up for pages of `pageSize` points (no margins, 72 dots per inch), begins the
    /// first page and takes the standard setup (margin 56, bottom limit 76, page 1, cursor at the
    /// top margin). The writer outlives the renderer.
    PDFPageRenderer(QPdfWriter& writer, QSizeF pageSize, QImage brandIcon = PDFPageRenderer::brandIcon());

    PDFPageRenderer(const PDFPageRenderer&) = delete;
    PDFPageRenderer& operator=(const PDFPageRenderer&) = delete;

    /// Whether the document could be begun (false when the file cannot be written).
    bool isActive() const;

    /// Closes the document: the footer of the open page, then the file. False when writing failed.
    bool finish();

    /// The page as written, origin (0, 0), in points: the requested size in whole points.
    QRectF pageRect() const { return m_pageRect; }
    double margin() const { return m_margin; }
    double bottomLimit() const { return m_bottomLimit; }
    /// Y of the top edge of the next thing to draw, in points from the bottom of the page.
    double cursorY() const { return m_cursorY; }
    void setCursorY(double y) { m_cursorY = y; }
    /// Moves the cursor down by `points`.
    void moveDown(double points) { m_cursorY -= points; }
    /// Number of the current page, 1 on the first.
    int pageNumber() const { return m_pageNumber; }
    /// True between beginning a page and ending it.
    bool isPageOpen() const { return m_pageOpen; }

    /// Ends the open page with its footer and begins the next; the cursor goes to the top margin.
    void startNewPage();
    /// Starts a new page when `height` points would cross the bottom limit.
    void ensureSpace(double height);
    /// The brand icon and wordmark over a brass rule, on the first page; the cursor moves 40 down.
    void drawBrandHeader();
    /// Paragraphs at `indent` points from the margin; the first line starts on the page that also
    /// holds `keepTogether` more points below it.
    void drawText(const QList<PDFBlock>& blocks, double indent = 0, double keepTogether = 0);
    /// A section heading with its symbol, kept on a page with room for two body lines below it.
    void drawSectionTitle(const QString& symbolName, const QString& title, double spacingBefore);
    /// One list item: its marker in the gutter, the paragraphs beside it, then `spacingAfter`.
    void drawCard(const PDFListMarker& marker, const QList<PDFBlock>& blocks, double indent, double spacingAfter);
    /// A titled, filled box around paragraphs; one taller than a page is drawn as a heading and text.
    void drawPanel(const QString& symbolName, const QString& title, const QList<PDFBlock>& blocks);
    /// A small pill with a symbol and a text on the left margin; the cursor moves 20 down.
    void drawBadge(const QString& symbolName, const QString& text);
    /// A thin rule across the text column at the cursor, which stays.
    void drawDivider();
    /// The page footer: a rule 52 points above the bottom edge, the brand mark, the wordmark and the page number.
    void drawSeparator();

private:
    double pageWidth() const { return m_pageRect.width(); }
    double pageHeight() const { return m_pageRect.height(); }
    double topY() const { return pageHeight() - m_margin; }
    /// Painter coordinates (y down) of a document y (up).
    double toPainterY(double y) const { return pageHeight() - y; }

    void flowBlock(const PDFBlock& block, double x, double width);
    void drawMarker(const PDFListMarker& marker, const QFont& firstFont, double gutter, double indent);
    void drawSymbol(const PDFSymbolImage& symbol, const QRectF& box);
    void drawLine(const QString& text, const QFont& font, const QColor& color, double x, double baselineY);
    void drawWordmark(const QFont& font, double x, double baselineY);

    QPdfWriter& m_writer;
    QPainter m_painter;
    QRectF m_pageRect;
    QImage m_brandIcon;
    double m_margin = 56;
    double m_bottomLimit = 76;
    double m_cursorY = 0;
    int m_pageNumber = 1;
    bool m_pageOpen = false;
};

/// The height of `text` laid out `width` points wide with no height limit, in points.
double pdfTextHeight(const PDFText& text, double width);

/// The height of a line of `font`: ascent, descent and leading, in points.
double pdfLineHeight(const QFont& font);

} // namespace tessaro
