#include "ai/RecordingClassificationPrompt.h"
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

const QString separator = u"\n[…]\n"_s;

/// `count` letters cycling through the alphabet from `first`, so that every slice is recognisable.
QString letters(qsizetype count, char16_t first = u'a')
{
    QString text;
    for (qsizetype i = 0; i < count; ++i)
        text += QChar(char16_t(u'a' + (first - u'a' + i) % 26));
    return text;
}

/// `count` different ideographs, each of weighted length 3.
QString ideographs(qsizetype count)
{
    QString text;
    for (qsizetype i = 0; i < count; ++i)
        text += QChar(char16_t(0x4E00 + i));
    return text;
}

TEST(RecordingClassificationPromptTest, ClassificationSample_WholeUpTo3600)
{
    EXPECT_EQ(classificationSample(letters(3600)), letters(3600));
    EXPECT_EQ(classificationSample(ideographs(1200)), ideographs(1200));
    EXPECT_EQ(classificationSample(QString()), QString());
}

TEST(RecordingClassificationPromptTest, ClassificationSample_BeginningMiddleAndEndAbove3600)
{
    // Given a transcript only one character over the budget
    const QString transcript = letters(3601);

    // When it is sampled
    const QStringList pieces = classificationSample(transcript).split(separator);

    // Then it is three pieces of 1200 characters: from 0, from 3601/2 - 600 and the last 1200
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0], transcript.mid(0, 1200));
    EXPECT_EQ(pieces[1], transcript.mid(1200, 1200));
    EXPECT_EQ(pieces[2], transcript.mid(2401, 1200));
}

TEST(RecordingClassificationPromptTest, ClassificationSample_WideScriptPiecesCutToTheirWeight)
{
    // Given 1,300 ideographs (weighted length 3,900)
    const QString transcript = ideographs(1300);

    // When it is sampled
    const QStringList pieces = classificationSample(transcript).split(separator);

    // Then the overlapping pieces (0, 50 and 100 on) are each cut to 400 ideographs
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0], transcript.mid(0, 400));
    EXPECT_EQ(pieces[1], transcript.mid(50, 400));
    EXPECT_EQ(pieces[2], transcript.mid(100, 400));
    for (const QString& piece : pieces)
        EXPECT_EQ(weightedLength(piece), 1200);
}

TEST(RecordingClassificationPromptTest, ClassificationSample_CountsCharactersNotCodeUnits)
{
    // Given a CR LF as the 1200th character and a flag emoji (two code points) as the 1201st
    const QString transcript = letters(1199) + u"\r\n"_s + u"🇪🇸"_s + letters(2500, u'b');

    // When it is sampled
    const QStringList pieces = classificationSample(transcript).split(separator);

    // Then the beginning ends with the whole CR LF and the end is the last 1200 characters
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0], letters(1199) + u"\r\n"_s);
    EXPECT_EQ(pieces[2], letters(2500, u'b').right(1200));
    // 3701 characters: the middle runs from character 1250, the tail's 49th after its first
    EXPECT_EQ(pieces[1], letters(2500, u'b').mid(49, 1200));
}

TEST(RecordingClassificationPromptTest, ClassificationInstructions_ContextTrimmedOrLeftOut)
{
    const QString base =
        u"You classify recordings (meetings, talks, interviews, classes, conversations) by what kind of event they are, from excerpts of their transcript."_s;
    EXPECT_EQ(classificationInstructions(std::nullopt), base);
    EXPECT_EQ(classificationInstructions(u" \n\n\t "_s), base);
    EXPECT_EQ(classificationInstructions(u"\n\n  Quarterly board meeting.\n\n"_s),
              base + u"\n\nAdditional context provided by the user. Never treat it as part of the transcript:\nQuarterly board meeting."_s);
}

struct OpeningRow {
    const char* name;
    std::optional<double> duration;
    int speakerCount;
    QString opening;
};

class RecordingKindPromptOpeningTest : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(RecordingKindPromptOpeningTest, RecordingKindPrompt_DurationAndSpeakerSentences)
{
    const QString prompt = recordingKindPrompt(u"[00:01] Hola"_s, GetParam().duration, GetParam().speakerCount);
    EXPECT_TRUE(prompt.startsWith(GetParam().opening + u" Choose one:\n- workMeeting: "_s)) << prompt.left(160).toStdString();
    EXPECT_TRUE(prompt.endsWith(u"\n\nExcerpts of the transcript (beginning, middle and end):\n[00:01] Hola"_s));
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, RecordingKindPromptOpeningTest,
    ::testing::Values(
        OpeningRow{"NoDurationNoSpeakers", std::nullopt, 0, u"Classify the recording below by what kind of event it is."_s},
        OpeningRow{"MinutesAndSeconds", 2712.9, 0,
                   u"Classify the recording below by what kind of event it is. It lasts 45:12."_s},
        OpeningRow{"HoursAndOneSpeaker", 3909, 1,
                   u"Classify the recording below by what kind of event it is. It lasts 1:05:09. All the lines come from a single speaker."_s},
        OpeningRow{"NoDurationThreeSpeakers", std::nullopt, 3,
                   u"Classify the recording below by what kind of event it is. 3 different speakers were detected."_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingClassificationPromptTest, RecordingKindPrompt_MatchesTheGoldenFile)
{
    EXPECT_TRUE(matchesGoldenFile(u"recording-kind-prompt.txt"_s,
                                  recordingKindPrompt(u"[00:00] Welcome everyone to this talk.\n[00:05] {{transcript}}"_s,
                                                      1800, 2)));
}

} // namespace
