#include "meetingviews/TranscriptTimeline.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using TranscriptTimeline::Entry;

struct LineCase {
    const char* name;
    QString line;
    std::optional<double> time;
    std::optional<QString> speaker;
    QString text;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class TranscriptTimelineLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TranscriptTimelineLineTest, Entries_ReadTimeSpeakerAndText)
{
    const LineCase& c = GetParam();
    const QList<Entry> entries = TranscriptTimeline::entries(c.line);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.front(), (Entry{0, c.time, c.speaker, c.text}));
}

const QString sixty(60, u'a');

INSTANTIATE_TEST_SUITE_P(
    Lines, TranscriptTimelineLineTest,
    ::testing::Values(
        LineCase{"SpeakerAndWords", u"[00:05] Ana: Hello"_s, 5, u"Ana"_s, u"Hello"_s},
        LineCase{"NoColon", u"[00:05] Hello there"_s, 5, std::nullopt, u"Hello there"_s},
        LineCase{"OnlyTheFirstColon", u"[00:05] Agreed at 10:30 today"_s, 5, u"Agreed at 10"_s, u"30 today"_s},
        LineCase{"SixtyOneBeforeTheColon", u"[00:05] "_s + sixty + u"b: x"_s, 5, std::nullopt, sixty + u"b: x"_s},
        LineCase{"SixtyBeforeTheColon", u"[00:05] "_s + sixty + u": x"_s, 5, sixty, u"x"_s},
        LineCase{"EmptySpeaker", u"[00:05] : text"_s, 5, std::nullopt, u": text"_s},
        LineCase{"NoStamp", u"Note without stamp: x"_s, std::nullopt, std::nullopt, u"Note without stamp: x"_s},
        LineCase{"InvalidStampStays", u"  [soon] Ana: hi "_s, std::nullopt, std::nullopt, u"[soon] Ana: hi"_s},
        LineCase{"HourStampTrimmed", u"\t[1:00:00]\u00A0 Bo :  late  "_s, 3600, u"Bo"_s, u"late"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptTimelineTest, Entries_BlankLinesTakeNoIds)
{
    const QList<Entry> entries = TranscriptTimeline::entries(u"[00:01] A: one\n\n  \r\n[00:02] B: two\u2028\u2028three"_s);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(0).id, 0);
    EXPECT_EQ(entries.at(1).id, 1);
    EXPECT_EQ(entries.at(2), (Entry{2, std::nullopt, std::nullopt, u"three"_s}));
    EXPECT_TRUE(TranscriptTimeline::entries(u"\n \n"_s).isEmpty());
}

struct SeekCase {
    const char* name;
    QString transcript;
    double seconds;
    std::optional<double> expected; ///< the time of the entry found; none when nothing is found
};

void PrintTo(const SeekCase& c, std::ostream* out)
{
    *out << c.name;
}

class TranscriptTimelineSeekTest : public ::testing::TestWithParam<SeekCase> {};

TEST_P(TranscriptTimelineSeekTest, Entry_FindsTheLineOfAMoment)
{
    const SeekCase& c = GetParam();
    const auto found = TranscriptTimeline::entry(c.seconds, TranscriptTimeline::entries(c.transcript));
    EXPECT_EQ(found.has_value(), c.expected.has_value());
    if (found && c.expected) {
        EXPECT_EQ(found->time, c.expected);
    }
}

const QString threeLines = u"[00:00] A: zero\nno stamp\n[00:10] B: ten\n[00:20] A: twenty"_s;

INSTANTIATE_TEST_SUITE_P(
    Moments, TranscriptTimelineSeekTest,
    ::testing::Values(SeekCase{"WithinHalfASecond", threeLines, 9.6, 10}, SeekCase{"JustBefore", threeLines, 9.4, 0},
                      SeekCase{"Exact", threeLines, 10, 10}, SeekCase{"PastTheEnd", threeLines, 500, 20},
                      SeekCase{"BeforeEveryStamp", u"intro\n[00:30] a\n[00:40] b"_s, 5, 30},
                      SeekCase{"NoStamps", u"one\ntwo"_s, 5, std::nullopt},
                      SeekCase{"NoLines", u""_s, 5, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
