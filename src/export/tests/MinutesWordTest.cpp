#include "export/MinutesExport.h"
#include "export/tests/ExportFixtures.h"

#include "store/Meeting.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

/// The entries of a stored archive, read from its local headers in order.
std::vector<std::pair<QString, QByteArray>> storedEntries(const QByteArray& archive)
{
    const auto u32 = [&](qsizetype at) {
        return std::uint32_t(std::uint8_t(archive[at])) | std::uint32_t(std::uint8_t(archive[at + 1])) << 8
            | std::uint32_t(std::uint8_t(archive[at + 2])) << 16 | std::uint32_t(std::uint8_t(archive[at + 3])) << 24;
    };
    const auto u16 = [&](qsizetype at) { return std::uint8_t(archive[at]) | std::uint8_t(archive[at + 1]) << 8; };
    std::vector<std::pair<QString, QByteArray>> entries;
    qsizetype at = 0;
    while (at + 30 <= archive.size() && u32(at) == 0x04034b50u) {
        const qsizetype nameLength = u16(at + 26);
        const qsizetype size = u32(at + 18);
        entries.emplace_back(QString::fromUtf8(archive.mid(at + 30, nameLength)),
                             archive.mid(at + 30 + nameLength, size));
        at += 30 + nameLength + size;
    }
    return entries;
}

/// The text between <w:body> and <w:sectPr>: the paragraphs.
QString bodyParagraphs(const QString& documentXML)
{
    const qsizetype start = documentXML.indexOf(u"<w:body>"_s) + 8;
    return documentXML.mid(start, documentXML.indexOf(u"<w:sectPr>"_s) - start);
}

class MinutesWordTest : public UsEnglishWriterTest {
protected:
    static QString body(const MinutesDocument& document)
    {
        return bodyParagraphs(MinutesExport::documentXML(document, englishLabels(), usEnglish()));
    }

    TimeZoneGuard m_zone{"Europe/Madrid"};
};

TEST_F(MinutesWordTest, Package_HoldsTheSixPartsInOrderEachMatchingItsGoldenFile)
{
    // Given the fixture meeting's document with its transcripts
    const auto document = MinutesDocument::fromMeeting(*fixtureMeeting(), true);

    // When its Word package is built
    const auto entries = storedEntries(MinutesExport::docxPackage(document, englishLabels(), usEnglish()));

    // Then it holds the six parts in order, each the golden text
    QStringList names;
    for (const auto& [name, data] : entries)
        names << name;
    EXPECT_EQ(names, (QStringList{u"[Content_Types].xml"_s, u"_rels/.rels"_s, u"word/_rels/document.xml.rels"_s,
                                  u"word/styles.xml"_s, u"word/document.xml"_s, u"docProps/core.xml"_s}));
    for (const auto& [name, data] : entries) {
        const QString golden = u"docx/"_s % QString(name).replace(u'/', u'_');
        EXPECT_EQ(data.toStdString(), goldenFile(golden, data).toStdString()) << name.toStdString();
    }
}

TEST_F(MinutesWordTest, DocumentXML_OfOnlyATitleAndDateIsTwoParagraphs)
{
    EXPECT_EQ(body(titleAndDate()),
              u"<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr><w:r><w:t xml:space=\"preserve\">Sync</w:t></w:r></w:p>"
              "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Date: </w:t></w:r>"
              "<w:r><w:t xml:space=\"preserve\">March 4, 2026 at 9:00 AM</w:t></w:r></w:p>"_s);
}

TEST_F(MinutesWordTest, DocumentXML_LeavesOutEmptyParts)
{
    // Given a zero duration, an empty summary text, blank minutes Markdown and blank notes
    auto document = titleAndDate();
    document.durationSec = 0;
    document.summary = QString();
    document.minutesMarkdown = u"  \n\n "_s;
    document.notes = u"\n \n"_s;
    document.transcript = QString();

    // Then the body is the title and the date alone
    EXPECT_EQ(body(document), body(titleAndDate()));
}

TEST_F(MinutesWordTest, DocumentXML_SummaryWithBulletsOnlyGivesHeadingAndBullets)
{
    auto document = titleAndDate();
    document.summary = QString();
    document.summaryBullets = {u"One"_s};
    EXPECT_TRUE(body(document).endsWith(
        u"<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t xml:space=\"preserve\">Summary</w:t></w:r></w:p>"
        "<w:p><w:pPr><w:pStyle w:val=\"ListBullet\"/></w:pPr><w:r><w:t xml:space=\"preserve\">One</w:t></w:r></w:p>"_s));
}

TEST_F(MinutesWordTest, DocumentXML_MinutesMarkdownIsUsedOnlyWithoutSections)
{
    // Given minutes Markdown and no sections
    auto document = titleAndDate();
    document.minutesMarkdown = u"### Budget **approved**\n* item\n-dash"_s;
    const QString heading = MinutesExport::paragraphXML({{u"Minutes"_s, false}}, u"Heading1"_s);

    // Then its lines become paragraphs under the minutes heading
    EXPECT_TRUE(body(document).endsWith(heading % MinutesExport::paragraphXML({{u"Budget approved"_s, false}}, u"Heading2"_s)
                                        % MinutesExport::paragraphXML({{u"item"_s, false}}, u"ListBullet"_s)
                                        % MinutesExport::paragraphXML({{u"-dash"_s, false}})));

    // And with a section, the section is written instead
    document.sections = {{QString(), {}}};
    EXPECT_TRUE(body(document).endsWith(heading % MinutesExport::paragraphXML({{QString(), false}}, u"Heading2"_s)));
}

TEST_F(MinutesWordTest, DocumentXML_CarriageReturnLineFeedPairsDoNotSplitParagraphs)
{
    auto document = titleAndDate();
    document.transcript = u"a\r\nb\nc"_s;
    EXPECT_TRUE(body(document).endsWith(MinutesExport::paragraphXML({{u"a\r\nb"_s, false}})
                                        % MinutesExport::paragraphXML({{u"c"_s, false}})));
    EXPECT_TRUE(body(document).contains(u">a  b<"_s));
}

TEST_F(MinutesWordTest, Package_EscapesTheTitleInTheBodyAndTheCoreProperties)
{
    // Given a title with markup characters, an apostrophe and a vertical tab
    auto document = titleAndDate();
    document.title = u"R&D <plan> \"v2\" it's\u000b"_s;

    // When the package is built
    const auto entries = storedEntries(MinutesExport::docxPackage(document, englishLabels(), usEnglish()));
    ASSERT_EQ(entries.size(), 6u);

    // Then both places carry the escaped title
    const QByteArray escaped = "R&amp;D &lt;plan&gt; &quot;v2&quot; it's";
    EXPECT_TRUE(entries[4].second.contains(QByteArray("<w:t xml:space=\"preserve\">" + escaped + "</w:t>")));
    EXPECT_TRUE(entries[5].second.contains(QByteArray("<dc:title>" + escaped + "</dc:title>")));
}

struct EscapeCase {
    const char* name;
    QString input;
    QString expected;
};

class XmlEscapedTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(XmlEscapedTest, XmlEscaped_EscapesMarkupAndDropsWhatXmlCannotHold)
{
    EXPECT_EQ(MinutesExport::xmlEscaped(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, XmlEscapedTest,
    ::testing::Values(EscapeCase{"Markup", u"a & b < c > d \"e\""_s, u"a &amp; b &lt; c &gt; d &quot;e&quot;"_s},
                      EscapeCase{"ApostropheKept", u"it's"_s, u"it's"_s},
                      EscapeCase{"TabAndLineBreaksBecomeSpaces", u"a\tb\nc\rd"_s, u"a b c d"_s},
                      EscapeCase{"OtherControlsDropped", u"a\u0000b\u0001c\u000bd\u001fe"_s, u"abcde"_s},
                      EscapeCase{"NonCharactersDropped", u"a\uFFFEb\uFFFFc"_s, u"abc"_s},
                      EscapeCase{"LoneSurrogateDropped", u"a"_s + QChar(0xD800) + u"b"_s, u"ab"_s},
                      EscapeCase{"OtherTextKept", u"Ñandú — 😀 \u007f"_s, u"Ñandú — 😀 \u007f"_s},
                      EscapeCase{"AlreadyEscapedIsEscapedAgain", u"&amp;"_s, u"&amp;amp;"_s}),
    [](const auto& info) { return std::string(info.param.name); });

struct MarkdownLineCase {
    const char* name;
    QString line;
    std::optional<QString> text; // none: no paragraph
    std::optional<QString> style;
};

class MarkdownLineParagraphTest : public ::testing::TestWithParam<MarkdownLineCase> {};

TEST_P(MarkdownLineParagraphTest, MarkdownLineParagraph_StylesHeadingsAndItems)
{
    const auto& row = GetParam();
    const auto expected =
        row.text ? std::optional(MinutesExport::paragraphXML({{*row.text, false}}, row.style)) : std::nullopt;
    EXPECT_EQ(MinutesExport::markdownLineParagraph(row.line), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MarkdownLineParagraphTest,
    ::testing::Values(
        MarkdownLineCase{"HeadingWithBold", u"### Budget **approved**"_s, u"Budget approved"_s, u"Heading2"_s},
        MarkdownLineCase{"LevelOneHeading", u"# Plan"_s, u"Plan"_s, u"Heading2"_s},
        MarkdownLineCase{"HashesAlone", u"###"_s, QString(), u"Heading2"_s},
        MarkdownLineCase{"StarItem", u"* item"_s, u"item"_s, u"ListBullet"_s},
        MarkdownLineCase{"DashItemRemainderNotTrimmed", u"-  two spaces"_s, u" two spaces"_s, u"ListBullet"_s},
        MarkdownLineCase{"DashWithoutSpace", u"-dash"_s, u"-dash"_s, std::nullopt},
        MarkdownLineCase{"IndentedTrimmed", u" \t text \t"_s, u"text"_s, std::nullopt},
        MarkdownLineCase{"SingleMarkersStay", u"*a* _b_ **c**"_s, u"*a* _b_ c"_s, std::nullopt},
        MarkdownLineCase{"BlankGivesNone", u" \t "_s, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExportNameCase {
    const char* name;
    QString stem;
    QString extension;
    QString expected;
};

class ExportFileNameTest : public ::testing::TestWithParam<ExportNameCase> {};

TEST_P(ExportFileNameTest, ExportFileName_FitsIn255BytesOnACharacterBoundary)
{
    const QString name = MinutesExport::exportFileName(GetParam().stem, GetParam().extension);
    EXPECT_EQ(name, GetParam().expected);
    EXPECT_LE(name.toUtf8().size(), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExportFileNameTest,
    ::testing::Values(ExportNameCase{"ShortUnchanged", u"Plan \u2014 2026-03-04"_s, u".docx"_s, u"Plan \u2014 2026-03-04.docx"_s},
                      ExportNameCase{"ExactlyFits", QString(252, u'a'), u".md"_s, QString(252, u'a') + u".md"_s},
                      ExportNameCase{"AsciiCut", QString(300, u'a'), u".docx"_s, QString(250, u'a') + u".docx"_s},
                      ExportNameCase{"TwoByteLettersCutWhole", QString(200, u'é'), u".docx"_s,
                                   QString(125, u'é') + u".docx"_s},
                      ExportNameCase{"ThreeByteLettersCutWhole", QString(100, u'\u2014'), u".md"_s,
                                   QString(84, u'\u2014') + u".md"_s},
                      ExportNameCase{"SurrogatePairsNeverSplit", u"😀"_s.repeated(100), u".docx"_s,
                                   u"😀"_s.repeated(62) + u".docx"_s},
                      ExportNameCase{"NulReplaced", u"a"_s + QChar(0) + u"b"_s, u".md"_s, u"a-b.md"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MinutesWordTest, WriteDOCX_WritesBothFilesIntoANewPrivateFolder)
{
    // Given a temporary folder and the fixture document
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    auto document = MinutesDocument::fromMeeting(*fixtureMeeting(), false);
    document.title = u"Q3: plan/review"_s;

    // When it is exported twice
    const auto first = MinutesExport::writeDOCX(document, temporary.path());
    const auto second = MinutesExport::writeDOCX(document, temporary.path());

    // Then each export has its own "vm-export-<UUID>" folder, open to the user alone
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    const QFileInfo folder(QFileInfo(first->wordPath).absolutePath());
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(second->wordPath).absolutePath());
    static const QRegularExpression folderName(
        uR"(^vm-export-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$)"_s);
    EXPECT_TRUE(folderName.match(folder.fileName()).hasMatch()) << folder.fileName().toStdString();
    EXPECT_EQ(folder.absolutePath(), QFileInfo(temporary.path()).absoluteFilePath());
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());

    // And the files are named after the title and date, holding the Markdown and the package
    EXPECT_EQ(QFileInfo(first->markdownPath).fileName(), u"Q3- plan-review \u2014 2026-03-04.md"_s);
    EXPECT_EQ(QFileInfo(first->wordPath).fileName(), u"Q3- plan-review \u2014 2026-03-04.docx"_s);
    QFile markdown(first->markdownPath);
    ASSERT_TRUE(markdown.open(QIODevice::ReadOnly));
    EXPECT_EQ(markdown.readAll(),
              MinutesExport::markdown(document, MinutesExportLabels::current(), QLocale()).toUtf8());
    QFile word(first->wordPath);
    ASSERT_TRUE(word.open(QIODevice::ReadOnly));
    EXPECT_EQ(word.readAll(), MinutesExport::docxPackage(document, MinutesExportLabels::current(), QLocale()));
    EXPECT_EQ(QDir(folder.absoluteFilePath()).entryList(QDir::Files).size(), 2);
}

TEST_F(MinutesWordTest, WriteDOCX_ReportsAFolderThatCannotBeCreated)
{
    // Given a "temporary folder" that is a plain file
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString blocker = temporary.filePath(u"file"_s);
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // When the export is written there
    const auto result = MinutesExport::writeDOCX(titleAndDate(), blocker);

    // Then it fails with the folder error, not as a success
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, ExportFileError::Code::folderNotCreated);
    EXPECT_FALSE(message(result.error()).isEmpty());
}

} // namespace
} // namespace tessaro::testing
