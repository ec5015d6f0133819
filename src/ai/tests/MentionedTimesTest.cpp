#include "ai/MentionedTimes.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct MentionedTimesCase {
    const char* name;
    QString text;
    QSet<qint64> seconds;
};

class MentionedTimesTest : public ::testing::TestWithParam<MentionedTimesCase> {};

TEST_P(MentionedTimesTest, MentionedTimes_ReadsEveryClockTime)
{
    EXPECT_EQ(AIPrompts::mentionedTimes(GetParam().text), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MentionedTimesTest,
    ::testing::Values(MentionedTimesCase{"none", u"Sin horas, 12 y 30."_s, {}},
                      MentionedTimesCase{"several", u"[5:07] y luego 12:30, al final 1:02:05"_s, {307, 750, 3725}},
                      MentionedTimesCase{"repeatsCountOnce", u"12:30 y otra vez (12:30)"_s, {750}},
                      MentionedTimesCase{"unreadableSkipped", u"12:75 y 00:10"_s, {10}},
                      MentionedTimesCase{"longerNumberMatchesItsEnd", u"123:45"_s, {1425}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
