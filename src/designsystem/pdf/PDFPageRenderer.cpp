#include "designsystem/pdf/PDFPageRenderer.h"

#include "designsystem/Symbols.h"
#include "designsystem/internal/DesignSystemLogging.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

// Qt's own: the resolution that tab positions of a text option are given at.
Q_GUI_EXPORT int qt_defaultDpiY();

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

const QString kWordmark = u"Velmora"_s;
// The wordmark's opening run, drawn in the secondary text colour; the rest is in the primary one.
constexpr qsizetype kWordmarkOpening = 3;

// The renderer's own fixed fonts: the section title and body lines it keeps room for, and the
// badge's text.
QFont sectionTitleFont()
{
    return pdfSystemFont(14, QFont::DemiBold);
}

// Line breaks of any kind become the line separator, which QTextLayout breaks a line at.
QString withLineSeparators(QString text)
{
    text.replace(u"\r\n"_s, u"\n"_s);
    for (QChar& character : text) {
        if (character == u'\n' || character == u'\r' || character == QChar(0x0B) || character == QChar(0x0C)
            || character == QChar(0x85) || character == QChar(QChar::ParagraphSeparator))
            character = QChar(QChar::LineSeparator);
    }
    return text;
}

/// A paragraph laid out at one width, with the top and height of each line measured from its top.
struct BlockLayout {
    std::unique_ptr<QTextLayout> layout;
    QList<double> tops;
    QList<double> heights;

    qsizetype lineCount() const { return tops.size(); }
    /// Height from the top of line `first` to the bottom of line `last`.
    double span(qsizetype first, qsizetype last) const { return tops[last] + heights[last] - tops[first]; }
    double height() const { return tops.isEmpty() ? 0 : span(0, lineCount() - 1); }
};

BlockLayout layOut(const PDFText& text, double width)
{
    BlockLayout result;
    QString characters;
    QList<QTextLayout::FormatRange> formats;
    for (const PDFTextRun& run : text.runs()) {
        const QString part = withLineSeparators(run.text);
        QTextCharFormat format;
        format.setFont(run.font);
        format.setForeground(run.color);
        formats.append({int(characters.size()), int(part.size()), format});
        characters += part;
    }
    result.layout = std::make_unique<QTextLayout>(characters, text.firstFont(), pdfPointDevice());
    result.layout->setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const double indent = std::clamp(text.headIndent(), 0.0, std::max(width - 1, 0.0));
    if (indent > 0) {
        // Tab positions are scaled from Qt's default resolution to the device's, which here is
        // one dot per point.
        const double scale = double(qt_defaultDpiY()) / pdfPointDevice()->logicalDpiY();
        option.setTabs({QTextOption::Tab(indent * scale, QTextOption::LeftTab)});
    }
    result.layout->setTextOption(option);
    const double spacing = text.runs().isEmpty() ? 0 : text.runs().first().lineSpacing;
    double y = 0;
    result.layout->beginLayout();
    for (QTextLine line = result.layout->createLine(); line.isValid(); line = result.layout->createLine()) {
        line.setLeadingIncluded(true);
        const double lineIndent = result.tops.isEmpty() ? 0 : indent;
        line.setLineWidth(std::max(width - lineIndent, 1.0));
        line.setPosition(QPointF(lineIndent, y));
        // QTextLine::height() rounds up to whole points; the font's own line height is kept here.
        const double height = line.ascent() + line.descent() + line.leading();
        result.tops.append(y);
        result.heights.append(height);
        y += height + spacing;
    }
    result.layout->endLayout();
    return result;
}

QPen linePen(ColorToken token, double width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    QPen pen(pdfColor(token), width);
    pen.setCapStyle(cap);
    return pen;
}

} // namespace

double pdfLineHeight(const QFont& font)
{
    const QFontMetricsF metrics(font, pdfPointDevice());
    return metrics.ascent() + metrics.descent() + metrics.leading();
}

double pdfTextHeight(const PDFText& text, double width)
{
    if (text.isEmpty())
        return 0;
    return layOut(text, width).height();
}

QSizeF PDFPageRenderer::pageSize(bool letterSize)
{
    return letterSize ? QSizeF(612, 792) : QSizeF(595.2, 841.8);
}

QImage PDFPageRenderer::brandIcon()
{
    static const QImage icon = [] {
        QImage image(u":/tessaro/designsystem/pdf/PDFBrandIcon.png"_s);
        if (image.isNull())
            qCInfo(lcDesignSystem) << "Sin icono de marca: los PDF se dibujan sin él";
        return image;
    }();
    return icon;
}

std::optional<PDFSymbolImage> PDFPageRenderer::symbolImage(const QString& name, ColorToken tint, double pointSize)
{
    // Our own drawings only: the icon theme's come as pixmaps, which only the GUI thread may make,
    // and documents are drawn off it.
    if (pointSize <= 0 || !Symbols::hasOwnDrawing(name))
        return std::nullopt;
    const int pixels = int(std::ceil(pointSize * 6));
    QImage image = Symbols::render(name, pixels, pdfColor(tint));
    if (image.isNull())
        return std::nullopt;
    return PDFSymbolImage{std::move(image), pixels / 6.0, pixels / 6.0};
}

PDFPageRenderer::PDFPageRenderer(QPdfWriter& writer, QSizeF pageSize, QImage brandIcon)
    : m_writer(writer)
    , m_pageRect(QPointF(0, 0), pageSize)
    , m_brandIcon(std::move(brandIcon))
{
    m_writer.setResolution(72);
    const QPageSize size(pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch);
    m_writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    // Qt's PDF writer gives the media box whole points (A4 becomes 595 × 842); the layout follows
    // the page as written, so that the footer stays at its distance from the bottom edge.
    m_pageRect = QRectF(QPointF(0, 0), QSizeF(m_writer.pageLayout().fullRectPoints().size()));
    if (m_painter.begin(&m_writer)) {
        m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        m_pageOpen = true;
    } else {
        qCWarning(lcDesignSystem) << "No se pudo empezar el documento PDF";
    }
    m_cursorY = topY();
}

bool PDFPageRenderer::isActive() const
{
    return m_painter.isActive();
}

bool PDFPageRenderer::finish()
{
    if (!m_painter.isActive())
        return false;
    if (m_pageOpen) {
        drawSeparator();
        m_pageOpen = false;
    }
    const bool written = m_painter.end();
    if (!written)
        qCWarning(lcDesignSystem) << "No se pudo terminar el documento PDF";
    return written;
}

void PDFPageRenderer::startNewPage()
{
    if (m_pageOpen) {
        drawSeparator();
        m_pageOpen = false;
    }
    if (m_painter.isActive() && m_writer.newPage())
        m_pageOpen = true;
    ++m_pageNumber;
    m_cursorY = topY();
}

void PDFPageRenderer::ensureSpace(double height)
{
    if (m_bottomLimit > m_cursorY - height)
        startNewPage();
}

void PDFPageRenderer::flowBlock(const PDFBlock& block, double x, double width)
{
    if (block.text.isEmpty())
        return;
    const BlockLayout laid = layOut(block.text, width);
    const double minimumRoom = 1.6 * block.text.firstFont().pointSizeF();
    double y = m_cursorY;
    qsizetype next = 0;
    // A line taller than a whole page is drawn anyway on a fresh page rather than paging forever.
    bool freshPage = false;
    while (next < laid.lineCount()) {
        const double available = std::max(y - m_bottomLimit, 0.0);
        qsizetype count = 0;
        while (next + count < laid.lineCount() && laid.span(next, next + count) <= available)
            ++count;
        if ((count == 0 || available < minimumRoom) && !freshPage) {
            startNewPage();
            y = topY();
            freshPage = true;
            continue;
        }
        count = std::max<qsizetype>(count, 1);
        const QPointF offset(x, toPainterY(y) - laid.tops[next]);
        m_painter.setPen(pdfColor(ColorToken::textPrimary));
        for (qsizetype line = next; line < next + count; ++line)
            laid.layout->lineAt(int(line)).draw(&m_painter, offset);
        y -= laid.span(next, next + count - 1);
        next += count;
        freshPage = false;
        if (next < laid.lineCount()) {
            startNewPage();
            y = topY();
            freshPage = true;
        }
    }
    m_cursorY = y - block.spacingAfter;
}

void PDFPageRenderer::drawText(const QList<PDFBlock>& blocks, double indent, double keepTogether)
{
    if (blocks.isEmpty())
        return;
    ensureSpace(keepTogether + std::ceil(pdfLineHeight(blocks.first().text.firstFont())));
    const double x = m_margin + indent;
    const double width = pageWidth() - 2 * m_margin - indent;
    for (const PDFBlock& block : blocks)
        flowBlock(block, x, width);
}

void PDFPageRenderer::drawCard(const PDFListMarker& marker, const QList<PDFBlock>& blocks, double indent,
                               double spacingAfter)
{
    if (blocks.isEmpty())
        return;
    const double gutter = marker.gutterWidth();
    const double x = m_margin + indent + gutter;
    const double width = pageWidth() - 2 * m_margin - indent - gutter;
    double total = 0;
    for (const PDFBlock& block : blocks)
        total += std::ceil(pdfTextHeight(block.text, width)) + block.spacingAfter;
    const QFont firstFont = blocks.first().text.firstFont();
    const double keep = std::min(3 * std::ceil(pdfLineHeight(pdfSystemFont(9)) + 2)
                                     + std::ceil(pdfLineHeight(firstFont)),
                                 total);
    ensureSpace(std::max(keep, 1.6 * firstFont.pointSizeF()));
    drawMarker(marker, firstFont, gutter, indent);
    for (const PDFBlock& block : blocks)
        flowBlock(block, x, width);
    m_cursorY -= spacingAfter;
}

void PDFPageRenderer::drawMarker(const PDFListMarker& marker, const QFont& firstFont, double gutter, double indent)
{
    const QFontMetricsF metrics(firstFont, pdfPointDevice());
    // The middle of the capitals of the first line.
    const double markerY = m_cursorY - metrics.ascent() + metrics.capHeight() / 2;
    const double markerX = m_margin + indent;
    switch (marker.kind()) {
    case PDFListMarker::Kind::symbol:
        if (const auto symbol = symbolImage(marker.symbolName(), marker.tint(), marker.pointSize()))
            drawSymbol(*symbol, QRectF(markerX, toPainterY(markerY), gutter - 6, 0));
        break;
    case PDFListMarker::Kind::checkbox: {
        const QRectF box(markerX, toPainterY(markerY + 5), 10, 10);
        QPainterPath path;
        path.addRoundedRect(box, 2.5, 2.5);
        if (marker.isDone()) {
            m_painter.fillPath(path, pdfColor(ColorToken::accent));
            if (const auto tick = symbolImage(u"checkmark"_s, ColorToken::onAccent, 6.5))
                drawSymbol(*tick, QRectF(box.left(), box.center().y(), 10, 0));
        } else {
            m_painter.strokePath(path, linePen(ColorToken::textSecondary, 0.9));
        }
        break;
    }
    case PDFListMarker::Kind::bullet: {
        m_painter.save();
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(pdfColor(ColorToken::accent));
        m_painter.drawEllipse(QRectF(markerX + 1, toPainterY(markerY + 2), 4, 4));
        m_painter.restore();
        break;
    }
    case PDFListMarker::Kind::none: break;
    }
}

// Draws a symbol centred horizontally in a box `box.width()` wide (scaled down to fit it) and
// vertically on the line `box.top()` (painter coordinates).
void PDFPageRenderer::drawSymbol(const PDFSymbolImage& symbol, const QRectF& box)
{
    double width = symbol.width;
    double height = symbol.height;
    if (box.width() > 0 && width > box.width()) {
        height *= box.width() / width;
        width = box.width();
    }
    const QRectF target(box.left() + (box.width() - width) / 2, box.top() - height / 2, width, height);
    m_painter.drawImage(target, symbol.image);
}

void PDFPageRenderer::drawSectionTitle(const QString& symbolName, const QString& title, double spacingBefore)
{
    m_cursorY -= spacingBefore;
    ensureSpace(std::ceil(pdfLineHeight(sectionTitleFont()) + 1) + 2 * std::ceil(pdfLineHeight(pdfSystemFont(10.5)) + 2.5));
    drawCard(PDFListMarker::symbol(symbolName, ColorToken::accent, 12),
             {PDFBlock{PDFText::styled(title, PDFTextStyle::sectionTitle), 0}}, 0, 8);
}

void PDFPageRenderer::drawPanel(const QString& symbolName, const QString& title, const QList<PDFBlock>& blocks)
{
    constexpr double kPadding = 16;
    const double innerWidth = pageWidth() - 2 * m_margin - 2 * kPadding;
    double content = std::ceil(pdfLineHeight(sectionTitleFont()) + 1) + 8;
    for (const PDFBlock& block : blocks)
        content += std::ceil(pdfTextHeight(block.text, innerWidth)) + block.spacingAfter;
    const double lastSpacing = blocks.isEmpty() ? 0 : blocks.last().spacingAfter;
    const double panelHeight = std::ceil(content + 2 * kPadding - lastSpacing);
    m_cursorY -= 24;

    // A box cannot be split over pages: a panel taller than a page becomes a titled section.
    if (panelHeight > pageHeight() - m_margin - m_bottomLimit) {
        drawSectionTitle(symbolName, title, 0);
        drawText(blocks, 0, 0);
        return;
    }

    ensureSpace(panelHeight);
    const double top = m_cursorY;
    QPainterPath box;
    box.addRoundedRect(QRectF(m_margin, toPainterY(top), pageWidth() - 2 * m_margin, panelHeight), 12, 12);
    m_painter.fillPath(box, pdfColor(ColorToken::background));
    m_painter.strokePath(box, linePen(ColorToken::border, 0.75));

    m_cursorY = top - kPadding;
    drawCard(PDFListMarker::symbol(symbolName, ColorToken::accent, 12),
             {PDFBlock{PDFText::styled(title, PDFTextStyle::sectionTitle), 0}}, kPadding, 8);
    for (const PDFBlock& block : blocks)
        flowBlock(block, m_margin + kPadding, innerWidth);
    m_cursorY = top - panelHeight;
}

void PDFPageRenderer::drawBadge(const QString& symbolName, const QString& text)
{
    constexpr double kHeight = 20;
    const QFont font = pdfFont(PDFTextStyle::eyebrow);
    const std::optional<PDFSymbolImage> symbol = symbolImage(symbolName, ColorToken::accent, 9);
    ensureSpace(kHeight);
    const QFontMetricsF metrics(font, pdfPointDevice());
    const double leading = symbol ? symbol->width + 5 + 8 : 8;
    const QRectF pill(m_margin, toPainterY(m_cursorY), metrics.horizontalAdvance(text) + leading + 8, kHeight);
    QPainterPath path;
    path.addRoundedRect(pill, 8, 8);
    m_painter.fillPath(path, pdfColor(ColorToken::selected));
    double textX = pill.left() + 8;
    if (symbol) {
        drawSymbol(*symbol, QRectF(textX, pill.center().y(), symbol->width, 0));
        textX += symbol->width + 5;
    }
    const QFontMetricsF system(pdfSystemFont(8.5, QFont::DemiBold), pdfPointDevice());
    const double baseline = (m_cursorY - kHeight / 2) - (system.ascent() - system.descent()) / 2;
    drawLine(text, font, pdfColor(pdfDefaultColor(PDFTextStyle::eyebrow)), textX, baseline);
    m_cursorY -= kHeight;
}

void PDFPageRenderer::drawLine(const QString& text, const QFont& font, const QColor& color, double x, double baselineY)
{
    m_painter.setFont(font);
    m_painter.setPen(color);
    m_painter.drawText(QPointF(x, toPainterY(baselineY)), text);
}

void PDFPageRenderer::drawWordmark(const QFont& font, double x, double baselineY)
{
    const QFontMetricsF metrics(font, pdfPointDevice());
    const QString opening = kWordmark.left(kWordmarkOpening);
    drawLine(opening, font, pdfColor(ColorToken::textSecondary), x, baselineY);
    drawLine(kWordmark.mid(kWordmarkOpening), font, pdfColor(ColorToken::textPrimary),
             x + metrics.horizontalAdvance(opening), baselineY);
}

void PDFPageRenderer::drawBrandHeader()
{
    constexpr double kBand = 40;
    double wordX = m_margin;
    if (!m_brandIcon.isNull()) {
        m_painter.drawImage(QRectF(m_margin, toPainterY(m_cursorY), kBand, kBand), m_brandIcon);
        wordX = m_margin + 52;
    }
    const QFont font = pdfFont(PDFTextStyle::brand);
    const QFontMetricsF metrics(font, pdfPointDevice());
    const double baseline = m_cursorY - kBand / 2 - (metrics.ascent() - metrics.descent()) / 2;
    drawWordmark(font, wordX, baseline);
    m_painter.setPen(linePen(ColorToken::brass, 1.25, Qt::RoundCap));
    const double ruleStart = wordX + metrics.horizontalAdvance(kWordmark) + 4;
    m_painter.drawLine(QPointF(ruleStart, toPainterY(baseline)), QPointF(pageWidth() - m_margin, toPainterY(baseline)));
    m_cursorY -= kBand;
}

void PDFPageRenderer::drawSeparator()
{
    constexpr double kRuleY = 52;
    constexpr double kBaseline = 34;
    m_painter.setPen(linePen(ColorToken::border, 0.5));
    m_painter.drawLine(QPointF(m_margin, toPainterY(kRuleY)), QPointF(pageWidth() - m_margin, toPainterY(kRuleY)));
    double wordX = m_margin;
    if (!m_brandIcon.isNull()) {
        m_painter.drawImage(QRectF(m_margin, toPainterY(31 + 12), 12, 12), m_brandIcon);
        wordX = m_margin + 17;
    }
    drawLine(kWordmark, pdfFont(PDFTextStyle::footer), pdfColor(pdfDefaultColor(PDFTextStyle::footer)), wordX, kBaseline);
    const QFont numberFont = pdfFont(PDFTextStyle::pageNumber);
    const QString number = QString::number(m_pageNumber);
    const double width = QFontMetricsF(numberFont, pdfPointDevice()).horizontalAdvance(number);
    drawLine(number, numberFont, pdfColor(pdfDefaultColor(PDFTextStyle::pageNumber)), pageWidth() - m_margin - width,
             kBaseline);
}

void PDFPageRenderer::drawDivider()
{
    m_painter.setPen(linePen(ColorToken::border, 0.75));
    m_painter.drawLine(QPointF(m_margin, toPainterY(m_cursorY)), QPointF(pageWidth() - m_margin, toPainterY(m_cursorY)));
}

} // namespace tessaro
