#include "ai/OpenQuestionCheckPrompt.h"
#include "ai/WeightedLength.h"
#include "ai/tests/GoldenFiles.h"
#include "ai/tests/QStringPrinting.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::AIPrompts;
using namespace Qt::StringLiterals;
using tessaro::testing::matchesGoldenFile;

namespace {

TranscriptSegmentDTO segment(double start, double end, const QString& text)
{
    TranscriptSegmentDTO value;
    value.start = start;
    value.end = end;
    value.text = text;
    return value;
}

TEST(OpenQuestionCheckPromptTest, OpenQuestionExcerpt_NoneWithoutSegmentsOrSharedTerms)
{
    const std::vector<TranscriptSegmentDTO> segments{segment(0, 5, u"Hablemos del presupuesto"_s),
                                                     segment(5, 9, u"y del calendario"_s)};
    EXPECT_EQ(openQuestionExcerpt(u"¿Qué pasa con el presupuesto?"_s, {}), std::nullopt);
    EXPECT_EQ(openQuestionExcerpt(u"What about the xylophone?"_s, segments), std::nullopt);
}

TEST(OpenQuestionCheckPromptTest, OpenQuestionExcerpt_WindowFromThirtySecondsBeforeToTwoMinutesAfter)
{
    // Given the question's words in segment 3, so that segment 2 (at 100 s), whose neighbourhood
    // is the first to hold them, anchors the window [70, 220]
    const std::vector<TranscriptSegmentDTO> segments{
        segment(40, 69, u"Early introduction"_s),
        segment(60, 75, u"Context that ends inside the window"_s),
        segment(100, 104, u"So, next point"_s),
        segment(104, 110, u"What about the roadmap for spring?"_s),
        segment(150, 160, u"Later remark"_s),
        segment(220, 300, u"Starts exactly at the edge"_s),
        segment(220.5, 230, u"Starts past the edge"_s),
    };

    // When the excerpt of a question about the roadmap is taken
    const auto excerpt = openQuestionExcerpt(u"When is the spring roadmap due?"_s, segments);

    // Then the segments that reach into the window are kept, each as a timed line
    ASSERT_TRUE(excerpt.has_value());
    EXPECT_EQ(*excerpt, u"[01:00] Context that ends inside the window\n[01:40] So, next point\n"
                        "[01:44] What about the roadmap for spring?\n[02:30] Later remark\n"
                        "[03:40] Starts exactly at the edge"_s);
}

TEST(OpenQuestionCheckPromptTest, OpenQuestionExcerpt_EarlierOfEqualScoresAnchors)
{
    // Given the same words said at 100 s and again at 1000 s
    const std::vector<TranscriptSegmentDTO> segments{
        segment(100, 110, u"Budget approval"_s),
        segment(500, 510, u"Something else"_s),
        segment(900, 910, u"Another thing"_s),
        segment(1000, 1010, u"Budget approval"_s),
    };

    // When the excerpt is taken
    // Then the earlier place anchors it
    EXPECT_EQ(openQuestionExcerpt(u"Was the budget approval settled?"_s, segments), u"[01:40] Budget approval"_s);
}

TEST(OpenQuestionCheckPromptTest, OpenQuestionExcerpt_HoursInTimesAndCutAtTheWeightedLimit)
{
    // Given a recording past the hour whose window holds far more than 2400 characters
    std::vector<TranscriptSegmentDTO> segments{segment(3909, 3912, u"¿Quién revisa el contrato de mantenimiento?"_s)};
    for (int i = 1; i <= 40; ++i)
        segments.push_back(segment(3909 + i * 2, 3910 + i * 2, QString(80, u'x')));

    // When the excerpt is taken
    const auto excerpt = openQuestionExcerpt(u"¿Quién revisa el contrato?"_s, segments);

    // Then the times carry hours and the text ends at the limit, in the middle of a line
    ASSERT_TRUE(excerpt.has_value());
    EXPECT_TRUE(excerpt->startsWith(u"[1:05:09] ¿Quién revisa el contrato de mantenimiento?\n[1:05:11] xxx"_s));
    EXPECT_EQ(weightedLength(*excerpt), 2400);
    EXPECT_TRUE(excerpt->endsWith(u"x"_s));
    EXPECT_FALSE(excerpt->section(u'\n', -1).endsWith(QString(80, u'x')));
}

TEST(OpenQuestionCheckPromptTest, OpenQuestionCheckPrompt_MatchesTheGoldenFile)
{
    EXPECT_TRUE(matchesGoldenFile(u"open-question-check-prompt.txt"_s,
                                  openQuestionCheckPrompt(u"How many of you use {{excerpt}} daily?"_s,
                                                          u"[00:10] How many of you use it daily?\n[00:14] Most of you."_s,
                                                          RecordingKind::talk)));
}

} // namespace
