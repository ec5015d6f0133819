#include "export/MinutesExport.h"
#include "export/tests/ExportFixtures.h"

#include "store/Meeting.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

class MinutesMarkdownTest : public UsEnglishWriterTest {
protected:
    static QString render(const MinutesDocument& document)
    {
        return MinutesExport::markdown(document, englishLabels(), usEnglish());
    }

    TimeZoneGuard m_zone{"Europe/Madrid"};
};

TEST_F(MinutesMarkdownTest, Markdown_OfTheFixtureMeetingMatchesTheGoldenFile)
{
    // Given the fixture meeting's document with its transcripts
    const auto document = MinutesDocument::fromMeeting(*fixtureMeeting(), true);

    // Then its Markdown is the golden text, byte for byte
    const QByteArray actual = render(document).toUtf8();
    EXPECT_EQ(actual.toStdString(), goldenFile(u"minutes.md"_s, actual).toStdString());
}

TEST_F(MinutesMarkdownTest, Markdown_OfOnlyATitleAndDateIsThreeLines)
{
    EXPECT_EQ(render(titleAndDate()), u"# Sync\n\n**Date:** March 4, 2026 at 9:00 AM\n"_s);
}

TEST_F(MinutesMarkdownTest, Markdown_HeaderLinesEndInHardBreaksExceptTheLast)
{
    auto document = titleAndDate();
    document.durationSec = 3900;
    document.participants = {u"Ana"_s, u"Luis"_s};
    EXPECT_EQ(render(document), u"# Sync\n\n**Date:** March 4, 2026 at 9:00 AM  \n**Duration:** 1 hr, 5 min  \n"
                                "**Participants:** Ana, Luis\n"_s);
}

TEST_F(MinutesMarkdownTest, Markdown_ZeroDurationAndEmptyPartsWriteNoBlocks)
{
    auto document = titleAndDate();
    document.durationSec = 0;
    document.summary = QString();
    document.notes = u" \n\n "_s;
    document.minutesMarkdown = u"  \n \n"_s;
    document.transcript = QString();
    EXPECT_EQ(render(document), u"# Sync\n\n**Date:** March 4, 2026 at 9:00 AM\n"_s);
}

TEST_F(MinutesMarkdownTest, Markdown_SummaryKeepsItsParagraphsThenTheBullets)
{
    auto document = titleAndDate();
    document.summary = u"First.\n\nSecond."_s;
    document.summaryBullets = {u"One"_s, u"Two"_s};
    EXPECT_TRUE(render(document).endsWith(u"\n\n## Summary\n\nFirst.\n\nSecond.\n\n- One\n- Two\n"_s));
}

TEST_F(MinutesMarkdownTest, Markdown_SectionsAreBlocksAndMinutesMarkdownIsThenIgnored)
{
    auto document = titleAndDate();
    document.sections = {{u"Empty topic"_s, {}}, {u"Topic"_s, {u"a"_s, u"b"_s}}};
    document.minutesMarkdown = u"# Ignored"_s;
    EXPECT_TRUE(render(document).endsWith(u"\n\n## Minutes\n\n### Empty topic\n\n### Topic\n\n- a\n- b\n"_s));
}

TEST_F(MinutesMarkdownTest, Markdown_MinutesMarkdownIsTrimmedAndItsHeadingsDemoted)
{
    auto document = titleAndDate();
    document.minutesMarkdown = u"\n\n# Plan\n # not a heading\n\n- item\n \n"_s;
    EXPECT_TRUE(render(document).endsWith(u"\n\n## Minutes\n\n### Plan\n # not a heading\n\n- item\n"_s));
}

TEST_F(MinutesMarkdownTest, Markdown_ActionsGetCheckBoxesAndTranscriptLinesHardBreaks)
{
    auto document = titleAndDate();
    document.actions = {{u"Done"_s, std::nullopt, std::nullopt, true}, {u"Open"_s, u"Ana"_s, std::nullopt, false}};
    document.transcript = u"[00:01] A: hi\n\n[00:02] B: yo\n"_s;
    document.translatedTranscript = u"[00:01] A: hola"_s;
    EXPECT_TRUE(render(document).endsWith(u"\n\n## Action items\n\n- [x] Done\n- [ ] Open \u2014 Ana"
                                          "\n\n## Transcript\n\n[00:01] A: hi  \n[00:02] B: yo"
                                          "\n\n## Transcript\n\n[00:01] A: hola\n"_s));
}

struct DemoteCase {
    const char* name;
    QString input;
    QString expected;
};

class DemoteHeadingsTest : public ::testing::TestWithParam<DemoteCase> {};

TEST_P(DemoteHeadingsTest, DemoteHeadings_PrefixesLinesStartingWithAHash)
{
    EXPECT_EQ(MinutesExport::demoteHeadings(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, DemoteHeadingsTest,
                         ::testing::Values(DemoteCase{"LevelOne", u"# A"_s, u"### A"_s},
                                           DemoteCase{"HashThenWord", u"#tag"_s, u"###tag"_s},
                                           DemoteCase{"IndentedUntouched", u" # A"_s, u" # A"_s},
                                           DemoteCase{"EmptyLinesKept", u"# A\n\n- b\n"_s, u"### A\n\n- b\n"_s},
                                           DemoteCase{"Empty", QString(), QString()}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
