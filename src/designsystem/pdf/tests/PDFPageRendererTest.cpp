#include "designsystem/pdf/PDFPageRenderer.h"

#include <QDir>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

/// What poppler reads back from a written document.
struct ReadBack {
    QList<QSizeF> pageSizes;
    QStringList pageTexts;
    /// Every word of every page with its box (points, origin top-left), page by page.
    QList<QList<std::pair<QString, QRectF>>> words;
};

void silence(const std::string&, void*) {}

std::unique_ptr<poppler::document> openDocument(const QString& path)
{
    poppler::set_debug_error_function(silence, nullptr);
    return std::unique_ptr<poppler::document>(poppler::document::load_from_file(QFile::encodeName(path).toStdString()));
}

QString fromUstring(const poppler::ustring& text)
{
    const poppler::byte_array utf8 = text.to_utf8();
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

ReadBack readBack(const QString& path)
{
    ReadBack result;
    const auto document = openDocument(path);
    if (!document)
        return result;
    for (int index = 0; index < document->pages(); ++index) {
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        const poppler::rectf box = page->page_rect(poppler::media_box);
        result.pageSizes.append(QSizeF(box.width(), box.height()));
        result.pageTexts.append(fromUstring(page->text()));
        QList<std::pair<QString, QRectF>> words;
        for (const poppler::text_box& word : page->text_list()) {
            const poppler::rectf b = word.bbox();
            words.append({fromUstring(word.text()), QRectF(b.left(), b.top(), b.width(), b.height())});
        }
        result.words.append(words);
    }
    return result;
}

/// Page `index` of a document as a picture at `dpi`.
QImage rasterise(const QString& path, int index, double dpi)
{
    const auto document = openDocument(path);
    if (!document || index >= document->pages())
        return {};
    const std::unique_ptr<poppler::page> page(document->create_page(index));
    poppler::page_renderer renderer;
    renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
    renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
    const poppler::image image = renderer.render_page(page.get(), dpi, dpi);
    if (!image.is_valid() || image.format() != poppler::image::format_argb32)
        return {};
    return QImage(reinterpret_cast<const uchar*>(image.const_data()), image.width(), image.height(),
                  image.bytes_per_row(), QImage::Format_ARGB32)
        .copy();
}

int pixelsOf(const QImage& image, ColorToken token)
{
    const QRgb wanted = pdfColor(token).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] | 0xFF000000u) == wanted && qAlpha(line[x]) == 255 ? 1 : 0;
    }
    return count;
}

PDFBlock body(const QString& text, double spacingAfter = 6)
{
    return {PDFText::styled(text, PDFTextStyle::body), spacingAfter};
}

/// `count` words "w001", "w002"… in one text.
QString numberedWords(int count)
{
    QStringList words;
    for (int index = 1; index <= count; ++index)
        words.append(u"w%1"_s.arg(index, 3, 10, QLatin1Char('0')));
    return words.join(u' ');
}

class PDFPageRendererTest : public ::testing::Test {
protected:
    /// Writes a document drawn by `draw` and returns its path; the renderer's last page number
    /// goes to `pages` when given.
    QString write(const std::function<void(PDFPageRenderer&)>& draw, bool letter = true, int* pages = nullptr)
    {
        const QString path = m_folder.filePath(u"document-%1.pdf"_s.arg(++m_count));
        QPdfWriter writer(path);
        PDFPageRenderer renderer(writer, PDFPageRenderer::pageSize(letter));
        EXPECT_TRUE(renderer.isActive());
        draw(renderer);
        if (pages)
            *pages = renderer.pageNumber();
        EXPECT_TRUE(renderer.finish());
        return path;
    }

    /// Checks that every page ends with the footer: the wordmark and its own number at the right margin,
    /// below the footer rule.
    void expectFooters(const ReadBack& document)
    {
        for (qsizetype page = 0; page < document.words.size(); ++page) {
            SCOPED_TRACE(page + 1);
            const QSizeF size = document.pageSizes[page];
            const QString number = QString::number(page + 1);
            bool wordmark = false;
            bool numbered = false;
            for (const auto& [text, box] : document.words[page]) {
                const bool inFooter = box.top() > size.height() - 52;
                wordmark = wordmark || (inFooter && text == u"Velmora"_s);
                numbered = numbered || (inFooter && text == number && std::abs(box.right() - (size.width() - 56)) < 1.5);
            }
            EXPECT_TRUE(wordmark);
            EXPECT_TRUE(numbered);
        }
    }

    QTemporaryDir m_folder;
    int m_count = 0;
};

TEST_F(PDFPageRendererTest, PDFPageRenderer_PaperSizes_PageSizeAndFooter)
{
    struct Row {
        const char* name;
        bool letter;
        QSizeF size;
    };
    for (const Row& row : {Row{"letter", true, {612, 792}}, Row{"a4", false, {595.2, 841.8}}}) {
        SCOPED_TRACE(row.name);
        // Given an empty document on the paper
        QRectF pageRect;
        const QString path = write([&](PDFPageRenderer& renderer) { pageRect = renderer.pageRect(); }, row.letter);
        // When it is read back
        const ReadBack document = readBack(path);
        // Then it has one page of the paper's size (in whole points, as Qt writes media boxes),
        // closed by its footer
        ASSERT_EQ(document.pageSizes.size(), 1);
        EXPECT_NEAR(document.pageSizes[0].width(), row.size.width(), 0.5);
        EXPECT_NEAR(document.pageSizes[0].height(), row.size.height(), 0.5);
        // And the renderer lays out the page as written
        EXPECT_EQ(pageRect.size(), document.pageSizes[0]);
        expectFooters(document);
    }
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_Document_PaginatesWithTextInOrder)
{
    // Given a document of a header, a title, a panel, a section of forty items and a badge
    int pages = 0;
    const QString path = write(
        [](PDFPageRenderer& renderer) {
            renderer.drawBrandHeader();
            renderer.drawText({{PDFText::styled(u"Quarterly planning"_s, PDFTextStyle::title), 8},
                               {PDFText::styled(u"Tuesday morning"_s, PDFTextStyle::meta), 0}});
            renderer.drawPanel(u"sparkles"_s, u"Summary"_s, {body(u"PanelText about the budget."_s)});
            renderer.drawSectionTitle(u"checklist"_s, u"Tasks"_s, 24);
            for (int item = 1; item <= 40; ++item) {
                const PDFListMarker marker = item % 2 ? PDFListMarker::checkbox(item % 4 == 1) : PDFListMarker::bullet();
                renderer.drawCard(marker, {body(u"Item%1 needs a longer explanation that wraps onto a second line "
                                                u"of the text column on the page."_s.arg(item), 2),
                                           {PDFText::styled(u"Owner Ana"_s, PDFTextStyle::detail), 0}},
                                  0, 10);
            }
            renderer.drawDivider();
            renderer.drawBadge(u"flag"_s, u"ClosingBadge"_s);
        },
        true, &pages);

    // When it is read back
    const ReadBack document = readBack(path);

    // Then it has the renderer's pages, all of Letter size, each with its footer
    ASSERT_GT(pages, 1);
    ASSERT_EQ(document.pageSizes.size(), pages);
    for (const QSizeF& size : document.pageSizes)
        EXPECT_NEAR(size.height(), 792, 0.5);
    expectFooters(document);
    // And every text comes back once, in the order drawn
    const QString all = document.pageTexts.join(u'\n');
    QStringList expected{u"Quarterly planning"_s, u"Tuesday morning"_s, u"Summary"_s, u"PanelText"_s, u"Tasks"_s};
    for (int item = 1; item <= 40; ++item)
        expected.append(u"Item%1 "_s.arg(item));
    expected.append(u"ClosingBadge"_s);
    qsizetype from = 0;
    for (const QString& text : expected) {
        const qsizetype at = all.indexOf(text, from);
        EXPECT_GE(at, from) << text.toStdString();
        if (at >= 0)
            from = at + text.size();
    }
    EXPECT_TRUE(document.pageTexts.first().contains(u"Velmora"_s));
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_BlockTallerThanPage_ContinuesOnNextPages)
{
    // Given one paragraph far taller than a page
    int pages = 0;
    double cursor = 0;
    double bottomLimit = 0;
    const QString path = write(
        [&](PDFPageRenderer& renderer) {
            renderer.drawText({body(numberedWords(900), 0)});
            cursor = renderer.cursorY();
            bottomLimit = renderer.bottomLimit();
        },
        false, &pages);

    // When it is read back
    const ReadBack document = readBack(path);

    // Then it runs over several pages, each closed by its footer, and ends above the bottom limit
    ASSERT_GE(pages, 2);
    ASSERT_EQ(document.pageTexts.size(), pages);
    expectFooters(document);
    EXPECT_GE(cursor, bottomLimit);
    EXPECT_TRUE(document.pageTexts.first().contains(u"w001"_s));
    EXPECT_TRUE(document.pageTexts.last().contains(u"w900"_s));
    // And no word is lost or repeated at a page break, nor drawn below the bottom limit
    const QString all = document.pageTexts.join(u' ');
    const QStringList words = all.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts).filter(
        QRegularExpression(u"^w\\d{3}$"_s));
    ASSERT_EQ(words.size(), 900);
    EXPECT_EQ(words.first(), u"w001"_s);
    EXPECT_EQ(words.last(), u"w900"_s);
    for (qsizetype page = 0; page < document.words.size(); ++page) {
        for (const auto& [text, box] : document.words[page]) {
            if (text.startsWith(u'w')) {
                EXPECT_LE(box.bottom(), document.pageSizes[page].height() - 76 + 0.5) << text.toStdString();
            }
        }
    }
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_EmptyBlocks_DrawNothingAndKeepTheirSpacing)
{
    // Given the cursor after one body line, drawn alone
    double alone = 0;
    write([&](PDFPageRenderer& renderer) {
        const double top = renderer.cursorY();
        renderer.drawText({body(u"Alone"_s, 0)});
        alone = top - renderer.cursorY();
    });
    ASSERT_GT(alone, 0);

    write([&](PDFPageRenderer& renderer) {
        const double top = renderer.cursorY();
        // When empty lists are drawn
        renderer.drawText({});
        renderer.drawCard(PDFListMarker::checkbox(true), {}, 0, 30);
        // Then the cursor does not move
        EXPECT_EQ(renderer.cursorY(), top);
        // And an empty block adds neither text nor its spacing
        renderer.drawText({body(QString(), 40), body(u"Alone"_s, 0), body(QString(), 40)});
        EXPECT_DOUBLE_EQ(top - renderer.cursorY(), alone);
        EXPECT_EQ(renderer.pageNumber(), 1);
    });
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_RoomAboveBottomLimit_DecidesThePage)
{
    struct Row {
        const char* name;
        double room; ///< points between the cursor and the bottom limit
        int page;
    };
    // 1.6 × 10.5 points is 16.8: a body line (about 13 points) would fit in 15.75, but starts over.
    const std::vector<Row> rows{{"lessThanRule", 15.75, 2}, {"enough", 17.5, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int pages = 0;
        const QString path = write(
            [&](PDFPageRenderer& renderer) {
                // Given the cursor just above the bottom limit
                renderer.setCursorY(renderer.bottomLimit() + row.room);
                // When one body line is drawn
                renderer.drawText({body(u"Marker"_s, 0)});
            },
            true, &pages);
        // Then it lands on the expected page
        const ReadBack document = readBack(path);
        ASSERT_EQ(document.pageTexts.size(), row.page);
        EXPECT_TRUE(document.pageTexts.last().contains(u"Marker"_s));
        expectFooters(document);
    }
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_SectionTitleNearBottom_MovesWithTwoBodyLines)
{
    write([](PDFPageRenderer& renderer) {
        // Given room for the title but not for two body lines below it
        renderer.setCursorY(renderer.bottomLimit() + 40);
        // When the section title is drawn
        renderer.drawSectionTitle(u"checklist"_s, u"Decisions"_s, 0);
        // Then it starts the next page, at the top margin
        EXPECT_EQ(renderer.pageNumber(), 2);
        EXPECT_GT(renderer.cursorY(), renderer.pageRect().height() - renderer.margin() - 40);
    });
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_Panels_BoxedOnlyWhenTheyFitAPage)
{
    struct Row {
        const char* name;
        int words;
        bool boxed;
    };
    for (const Row& row : {Row{"short", 30, true}, Row{"tallerThanPage", 1400, false}}) {
        SCOPED_TRACE(row.name);
        // Given a panel of the row's length
        const QString path = write([&](PDFPageRenderer& renderer) {
            renderer.drawPanel(u"sparkles"_s, u"Summary"_s, {body(numberedWords(row.words), 0)});
        });
        // When its first page is rasterised
        const QImage page = rasterise(path, 0, 72);
        ASSERT_FALSE(page.isNull());
        // Then the panel's fill shows only when the box was drawn, and all its text is there
        EXPECT_EQ(pixelsOf(page, ColorToken::background) > 500, row.boxed);
        const ReadBack document = readBack(path);
        EXPECT_TRUE(document.pageTexts.join(u' ').contains(u"w%1"_s.arg(row.words, 3, 10, QLatin1Char('0'))));
        expectFooters(document);
    }
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_Checkbox_FilledOnlyWhenDone)
{
    for (const bool done : {true, false}) {
        SCOPED_TRACE(done ? "done" : "open");
        // Given a page with one checkbox item
        const QString path = write([&](PDFPageRenderer& renderer) {
            renderer.drawCard(PDFListMarker::checkbox(done), {body(u"Send the draft"_s, 0)}, 0, 0);
        });
        // When it is rasterised
        const QImage page = rasterise(path, 0, 288);
        ASSERT_FALSE(page.isNull());
        // Then the accent fill appears for a done item only
        EXPECT_EQ(pixelsOf(page, ColorToken::accent) > 100, done);
    }
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_FixedElements_MoveTheCursor)
{
    struct Row {
        const char* name;
        std::function<void(PDFPageRenderer&)> draw;
        double moved;
    };
    const std::vector<Row> rows{
        {"brandHeader", [](PDFPageRenderer& renderer) { renderer.drawBrandHeader(); }, 40},
        {"badge", [](PDFPageRenderer& renderer) { renderer.drawBadge(u"flag"_s, u"DRAFT"_s); }, 20},
        {"badgeWithoutSymbol", [](PDFPageRenderer& renderer) { renderer.drawBadge(u"no.such.symbol"_s, u"DRAFT"_s); }, 20},
        {"divider", [](PDFPageRenderer& renderer) { renderer.drawDivider(); }, 0},
        {"footer", [](PDFPageRenderer& renderer) { renderer.drawSeparator(); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        write([&](PDFPageRenderer& renderer) {
            // Given the cursor at the top margin
            const double top = renderer.cursorY();
            // When the element is drawn
            row.draw(renderer);
            // Then the cursor moves by its fixed height, on the same page
            EXPECT_DOUBLE_EQ(top - renderer.cursorY(), row.moved);
            EXPECT_EQ(renderer.pageNumber(), 1);
        });
    }
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_BrandIcon_InHeaderAndEveryFooter)
{
    // Given a brand icon of a colour nothing else uses, and a document of two pages
    QImage icon(64, 64, QImage::Format_ARGB32);
    icon.fill(QColor(0xFF, 0x00, 0xFF));
    const QString path = m_folder.filePath(u"branded.pdf"_s);
    {
        QPdfWriter writer(path);
        PDFPageRenderer renderer(writer, PDFPageRenderer::pageSize(true), icon);
        renderer.drawBrandHeader();
        renderer.startNewPage();
        renderer.drawText({body(u"Second page"_s, 0)});
        ASSERT_TRUE(renderer.finish());
    }
    const auto iconPixels = [](const QImage& page) {
        int count = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                // Qt may store the picture compressed with loss: near the colour is enough.
                const QRgb pixel = page.pixel(x, y);
                count += qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) > 200 ? 1 : 0;
            }
        }
        return count;
    };
    // When the pages are rasterised at one pixel a point
    const QImage first = rasterise(path, 0, 72);
    const QImage second = rasterise(path, 1, 72);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // Then the first page shows the 40-point header icon and the 12-point footer icon, the second only the footer's
    EXPECT_GT(iconPixels(first), 1500);
    EXPECT_GT(iconPixels(second), 80);
    EXPECT_LT(iconPixels(second), 200);
    // And the footer's wordmark moves right of the icon
    const ReadBack document = readBack(path);
    ASSERT_EQ(document.words.size(), 2);
    for (const auto& words : document.words) {
        const auto wordmark = std::ranges::find_if(words, [](const auto& word) {
            return word.first == u"Velmora"_s && word.second.top() > 792 - 52;
        });
        ASSERT_NE(wordmark, words.end());
        EXPECT_NEAR(wordmark->second.left(), 56 + 17, 1.5);
    }
    expectFooters(document);
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_HeadIndent_AlignsWrappedLinesAfterTheTab)
{
    // Given a list item, "•" and a tab before a text that wraps, with a head indent of 12
    const QString path = write([](PDFPageRenderer& renderer) {
        renderer.drawText({{(PDFText::styled(u"\u2022\t"_s, PDFTextStyle::body)
                             + PDFText::styled(numberedWords(60), PDFTextStyle::body))
                                .setHeadIndent(12),
                            0}},
                          20);
    });
    // When it is read back
    const ReadBack document = readBack(path);
    ASSERT_EQ(document.words.size(), 1);
    // Then the text starts at the tab stop and every wrapped line starts under it
    QList<double> lineStarts;
    double lastTop = -1;
    for (const auto& [text, box] : document.words[0]) {
        if (!text.startsWith(u'w'))
            continue;
        if (std::abs(box.top() - lastTop) > 1) {
            lineStarts.append(box.left());
            lastTop = box.top();
        }
    }
    ASSERT_GE(lineStarts.size(), 3);
    for (const double start : lineStarts)
        EXPECT_NEAR(start, 56 + 20 + 12, 1.0);
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_UnwritablePath_ReportsFailure)
{
    // Given a file in a folder that does not exist
    QPdfWriter writer(m_folder.filePath(u"missing/folder/document.pdf"_s));
    PDFPageRenderer renderer(writer, PDFPageRenderer::pageSize(true));
    // When the document is closed
    // Then it reports that nothing was written
    EXPECT_FALSE(renderer.isActive());
    EXPECT_FALSE(renderer.finish());
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_WorkerThread_WritesTheDocument)
{
    // Given a document drawn on a thread of its own
    const QString path = m_folder.filePath(u"worker.pdf"_s);
    bool finished = false;
    std::thread worker([&] {
        QPdfWriter writer(path);
        PDFPageRenderer renderer(writer, PDFPageRenderer::pageSize(false));
        renderer.drawSectionTitle(u"checklist"_s, u"Worker heading"_s, 0);
        renderer.drawCard(PDFListMarker::symbol(u"flag"_s, ColorToken::warning, 10), {body(numberedWords(700))}, 0, 0);
        finished = renderer.finish();
    });
    worker.join();
    // When it is read back
    const ReadBack document = readBack(path);
    // Then it is whole
    EXPECT_TRUE(finished);
    ASSERT_GE(document.pageTexts.size(), 2);
    EXPECT_TRUE(document.pageTexts.first().contains(u"Worker heading"_s));
    EXPECT_TRUE(document.pageTexts.last().contains(u"w700"_s));
    expectFooters(document);
}

TEST_F(PDFPageRendererTest, PDFPageRenderer_FirstPage_Screenshot)
{
    // Given a first page with every kind of element
    const QString path = write([](PDFPageRenderer& renderer) {
        renderer.drawBrandHeader();
        renderer.drawText({{PDFText::styled(u"Quarterly planning"_s, PDFTextStyle::title), 6},
                           {PDFText::styled(u"March 4, 2026 · 45:12 · Google Meet"_s, PDFTextStyle::meta), 0}});
        renderer.moveDown(12);
        renderer.drawBadge(u"person.2"_s, u"4 PARTICIPANTS"_s);
        renderer.drawPanel(u"sparkles"_s, u"Summary"_s,
                           {{PDFText::styled(u"The team agreed on the launch date and split the remaining work."_s,
                                             PDFTextStyle::lead), 6},
                            body(u"Budget questions stay open until finance replies next week."_s, 0)});
        renderer.drawSectionTitle(u"checkmark.seal"_s, u"Decisions"_s, 24);
        renderer.drawCard(PDFListMarker::bullet(), {body(u"Launch on the first Monday of May."_s, 0)}, 0, 8);
        renderer.drawSectionTitle(u"checklist"_s, u"Action items"_s, 24);
        renderer.drawCard(PDFListMarker::checkbox(true), {body(u"Send the draft to legal"_s, 2),
                                                          {PDFText::styled(u"Ana · due Friday"_s, PDFTextStyle::detail), 0}},
                          0, 8);
        renderer.drawCard(PDFListMarker::checkbox(false), {body(u"Book the venue"_s, 0)}, 0, 8);
        renderer.drawDivider();
        renderer.moveDown(12);
        renderer.drawCard(PDFListMarker::none(),
                          {{PDFText::styled(u"12:30"_s, PDFTextStyle::timestamp)
                                + PDFText::styled(u"  Ana"_s, PDFTextStyle::speaker), 2},
                           {PDFText::styled(u"We should keep the first week free for fixes."_s, PDFTextStyle::transcript), 0}},
                          0, 8);
    });
    // When it is rasterised
    const QImage page = rasterise(path, 0, 144);
    ASSERT_FALSE(page.isNull());
    // Then it shows the design's colours, and is kept beside the tests
    EXPECT_GT(pixelsOf(page, ColorToken::background), 1000);
    EXPECT_GT(pixelsOf(page, ColorToken::selected), 100);
    const QString folder = QStringLiteral(TESSARO_PDF_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(page.save(folder + u"/pdf-first-page.png"_s));
}

} // namespace
} // namespace tessaro
