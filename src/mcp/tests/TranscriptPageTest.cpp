#include "mcp/internal/TranscriptPage.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

// 16 characters with the line end, then 21: 37 in all.
const QString kTwoLines = u"[00:00] You: Hi\n[00:04] Others: Hello"_s;

struct PageCase {
    const char* name;
    QString text;
    qint64 offset;
    qint64 limit;
    TranscriptPage page;
};

class TranscriptPageCut : public ::testing::TestWithParam<PageCase> {};

TEST_P(TranscriptPageCut, CutsAtTheLastLineEndOfTheWindow)
{
    const auto& row = GetParam();
    const auto page = transcriptPage(row.text, row.offset, row.limit);
    EXPECT_EQ(page.text.toStdString(), row.page.text.toStdString());
    EXPECT_EQ(page.start, row.page.start);
    EXPECT_EQ(page.end, row.page.end);
    EXPECT_EQ(page.nextOffset, row.page.nextOffset);
    EXPECT_EQ(page.total, row.page.total);
}

const QString kLongLine(30000, u'a');
// "e" with a combining acute accent, and a family emoji of several code points: one character each.
const QString kGraphemes = u"Cafe\u0301 \U0001F468\u200D\U0001F469\u200D\U0001F467 ok"_s;

INSTANTIATE_TEST_SUITE_P(
    Rows, TranscriptPageCut,
    ::testing::Values(
        PageCase{"WholeTextInOnePage", kTwoLines, 0, 20000, {kTwoLines, 0, 37, std::nullopt, 37}},
        PageCase{"FirstPage_EndsAfterTheLineEnd", kTwoLines, 0, 25, {u"[00:00] You: Hi"_s, 0, 16, 16, 37}},
        PageCase{"SecondPage_ReachesTheEnd", kTwoLines, 16, 25, {u"[00:04] Others: Hello"_s, 16, 37, std::nullopt, 37}},
        PageCase{"LineLongerThanTheWindow_IsCutInside", kTwoLines, 16, 20, {u"[00:04] Others: Hell"_s, 16, 36, 36, 37}},
        PageCase{"LineEndAtTheOffset_GivesAnEmptyPage", kTwoLines, 15, 1, {u""_s, 15, 16, 16, 37}},
        PageCase{"LineEndFirstInTheWindow_IsNoCutPoint", kTwoLines, 15, 5, {u"\n[00:"_s, 15, 20, 20, 37}},
        PageCase{"OffsetBeyondTheEnd_GivesTheLastEmptyPage", kTwoLines, 90, 25, {u""_s, 37, 37, std::nullopt, 37}},
        PageCase{"OffsetAtTheEnd", kTwoLines, 37, 25, {u""_s, 37, 37, std::nullopt, 37}},
        PageCase{"LongLine_CutAtTheLimit", kLongLine, 0, 20000, {kLongLine.first(20000), 0, 20000, 20000, 30000}},
        PageCase{"LongLine_LastPart", kLongLine, 20000, 20000, {kLongLine.first(10000), 20000, 30000, std::nullopt, 30000}},
        PageCase{"EmptyText", u""_s, 0, 20000, {u""_s, 0, 0, std::nullopt, 0}},
        PageCase{"CombiningMarkAndEmoji_CountOnce", kGraphemes, 3, 4,
                 {u"e\u0301 \U0001F468\u200D\U0001F469\u200D\U0001F467 "_s, 3, 7, 7, 9}},
        PageCase{"NegativeOffsetAndZeroLimit_AreClamped", kTwoLines, -5, 0, {u"["_s, 0, 1, 1, 37}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptPage_Pages, ReadOneAfterAnotherCoverTheTextOnce)
{
    // Given a transcript of many lines of different lengths
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QString(i % 37 + 1, QChar(u'a' + i % 26)));
    const QString text = lines.join(u'\n');

    // When it is read page by page, each from the next offset of the one before
    QString joined;
    qint64 offset = 0;
    for (;;) {
        const auto page = transcriptPage(text, offset, 50);
        ASSERT_EQ(page.start, offset);
        joined += text.sliced(page.start, page.end - page.start);
        if (!page.nextOffset)
            break;
        // Then a page that stops early ends just after a line end
        EXPECT_TRUE(text.at(page.end - 1) == u'\n' || page.end - page.start == 50);
        offset = *page.nextOffset;
    }

    // And the pages cover the text exactly once
    EXPECT_EQ(joined, text);
}

} // namespace
} // namespace tessaro
