#include "attachments/DocumentText.h"

#include "attachments/tests/AttachmentFiles.h"
#include "platform/testing/TestPrerequisites.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;
namespace Text = MeetingDocumentText;

/// The error of reading the file; none when it was read.
std::optional<MeetingDocumentError> errorOf(const QString& path)
{
    const auto extracted = Text::extractText(path);
    if (extracted)
        return std::nullopt;
    return extracted.error();
}

/// The pages read from the file; none when it could not be read.
std::optional<QStringList> pagesOf(const QString& path)
{
    const auto extracted = Text::extractText(path);
    if (!extracted)
        return std::nullopt;
    return extracted->pages;
}

TEST(DocumentTextTest, PlainText_DecodesInTheFixedOrderOfEncodings)
{
    QStringEncoder utf16le(QStringConverter::Utf16LE);
    QStringEncoder utf16be(QStringConverter::Utf16BE);
    struct Row {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Row rows[] = {
        {"UTF-16 little-endian with its mark", QByteArray("\xFF\xFE", 2) + QByteArray(utf16le(u"Año \U0001F600"_s)),
         u"Año \U0001F600"_s},
        {"UTF-16 big-endian with its mark", QByteArray("\xFE\xFF", 2) + QByteArray(utf16be(u"Año"_s)), u"Año"_s},
        {"UTF-8 with its mark dropped", QByteArray("\xEF\xBB\xBF") + u"Mañana"_s.toUtf8(), u"Mañana"_s},
        {"UTF-8", u"Señal €"_s.toUtf8(), u"Señal €"_s},
        {"Windows-1252 keeps its accents", QByteArray("Caf\xE9 \x80 \x96", 8), u"Café € –"_s},
        {"none of them: UTF-8 with replacements", QByteArray("a\x81\xC3", 3), u"a\uFFFD\uFFFD"_s},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Text::decodePlainText(row.bytes), row.text) << row.name;
}

TEST(DocumentTextTest, Page_IsNormalised)
{
    EXPECT_EQ(Text::normalizedPage(u"a  \r\n\r\n\r\n\r\n  b\fc"_s), u"a\n\nb\nc"_s);
    EXPECT_EQ(Text::normalizedPage(u"\t one \u00A0\r  two\n\n\n\n\nthree  \n\n"_s), u"one\ntwo\n\nthree"_s);
    EXPECT_FALSE(Text::normalizedPage(u"x\fy"_s).contains(QChar(0x000C)));
}

TEST(DocumentTextTest, Cap_KeepsWholePagesUntilTheBudgetAndCutsTheOneThatCrossesIt)
{
    struct Row {
        const char* name;
        QStringList pages;
        qsizetype max;
        QStringList kept;
        bool truncated;
    };
    const Row rows[] = {
        {"under the budget", {u"abc"_s, u"de"_s}, 10, {u"abc"_s, u"de"_s}, false},
        {"exactly the budget", {u"abcde"_s, u"fghij"_s}, 10, {u"abcde"_s, u"fghij"_s}, false},
        {"crossing page is cut", {u"abcdef"_s, u"ghijkl"_s}, 10, {u"abcdef"_s, u"ghij"_s}, true},
        {"pages after the budget are dropped", {u"abcdefghij"_s, u"k"_s}, 10, {u"abcdefghij"_s}, true},
        {"empty pages after the budget do not count", {u"abcdefghij"_s, u""_s, u" \n "_s}, 10, {u"abcdefghij"_s}, false},
        {"characters, not code units", {u"\U0001F600\U0001F600\U0001F600"_s}, 2, {u"\U0001F600\U0001F600"_s}, true},
    };
    for (const Row& row : rows) {
        const auto capped = Text::capPages(row.pages, 7, row.max);
        EXPECT_EQ(capped.pages, row.kept) << row.name;
        EXPECT_EQ(capped.isTruncated, row.truncated) << row.name;
        EXPECT_EQ(capped.pageCount, 7) << row.name;
    }
}

TEST(DocumentTextTest, Cap_OfAPdfSizeDocument)
{
    const auto capped = Text::capPages({QString(150000, u'a'), QString(80000, u'b')}, 2, Text::maxDocumentCharacters);
    ASSERT_EQ(capped.pages.size(), 2);
    EXPECT_EQ(capped.pages[0].size(), 150000);
    EXPECT_EQ(capped.pages[1], QString(50000, u'b'));
    EXPECT_TRUE(capped.isTruncated);
}

class DocumentFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    QTemporaryDir m_folder;
};

TEST_F(DocumentFileTest, TwoPagePdf_GivesItsPagesInOrder)
{
    writeTextPdf(path(u"Plan.PDF"_s), {u"Quarterly budget review"_s, u"Hiring plan for autumn"_s});

    const auto extracted = Text::extractText(path(u"Plan.PDF"_s));

    ASSERT_TRUE(extracted.has_value());
    ASSERT_EQ(extracted->pages.size(), 2);
    EXPECT_EQ(extracted->pages[0], u"Quarterly budget review"_s);
    EXPECT_EQ(extracted->pages[1], u"Hiring plan for autumn"_s);
    EXPECT_EQ(extracted->pageCount, 2);
    EXPECT_FALSE(extracted->isTruncated);
}

TEST_F(DocumentFileTest, ScannedPdf_GivesEmptyPages)
{
    writeScannedPdf(path(u"scan.pdf"_s), 3);

    const auto extracted = Text::extractText(path(u"scan.pdf"_s));

    ASSERT_TRUE(extracted.has_value());
    EXPECT_EQ(extracted->storedText(), u"\f\f"_s);
    EXPECT_EQ(extracted->pageCount, 3);
    EXPECT_FALSE(extracted->isTruncated);
}

TEST_F(DocumentFileTest, LockedPdf_IsLocked_AndAFakePdfUnreadable)
{
    writeTextPdf(path(u"open.pdf"_s), {u"Secret numbers"_s});
    if (!writeLockedPdf(path(u"open.pdf"_s), path(u"locked.pdf"_s)))
        TESSARO_MISSING_PREREQUISITE("qpdf");
    write(u"fake.pdf"_s, "this is not a PDF");

    EXPECT_EQ(errorOf(path(u"locked.pdf"_s)), MeetingDocumentError::locked);
    EXPECT_EQ(errorOf(path(u"fake.pdf"_s)), MeetingDocumentError::unreadable);
    EXPECT_EQ(message(MeetingDocumentError::locked),
              u"The PDF is password-protected. Remove the password and attach it again."_s);
}

TEST_F(DocumentFileTest, Rtf_GivesItsPlainText)
{
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Helvetica;}}"
                           "{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator Writer;}"
                           "{\\info{\\title Hidden title}}\\f0\\fs24 Agenda for \\b Monday\\b0\\par "
                           "Caf\\'e9 and \\u8364?5 \\{draft\\}\\line second\\tab line\\par}";
    write(u"agenda.rtf"_s, rtf);
    write(u"broken.rtf"_s, "{\\rtf1 never closed");
    write(u"plain.rtf"_s, "not rich text at all");

    const auto extracted = Text::extractText(path(u"agenda.rtf"_s));

    ASSERT_TRUE(extracted.has_value());
    EXPECT_EQ(extracted->pages, QStringList{u"Agenda for Monday\nCafé and €5 {draft}\nsecond\tline"_s});
    EXPECT_FALSE(extracted->pageCount);
    EXPECT_EQ(errorOf(path(u"broken.rtf"_s)), MeetingDocumentError::unreadable);
    EXPECT_EQ(errorOf(path(u"plain.rtf"_s)), MeetingDocumentError::unreadable);
}

TEST_F(DocumentFileTest, Utf16TextAndMarkdown_AreReadWhole)
{
    QStringEncoder utf16(QStringConverter::Utf16LE);
    write(u"notes.txt"_s, QByteArray("\xFF\xFE", 2) + QByteArray(utf16(u"Reunión\r\nde equipo"_s)));
    write(u"readme.markdown"_s, "# Title\n\n\n\n- *item*  \n");

    EXPECT_EQ(pagesOf(path(u"notes.txt"_s)), QStringList{u"Reunión\nde equipo"_s});
    EXPECT_EQ(pagesOf(path(u"readme.markdown"_s)), QStringList{u"# Title\n\n- *item*"_s});
}

TEST_F(DocumentFileTest, UnsupportedOrMissing_AreErrors)
{
    write(u"report.docx"_s, "PK");

    EXPECT_EQ(errorOf(path(u"report.docx"_s)), MeetingDocumentError::unsupportedFormat);
    EXPECT_EQ(errorOf(path(u"README"_s)), MeetingDocumentError::unsupportedFormat);
    EXPECT_EQ(errorOf(path(u"missing.txt"_s)), MeetingDocumentError::unreadable);
}

} // namespace
} // namespace tessaro::testing
