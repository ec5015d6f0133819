#include "ai/AIPrompts.h"
#include "ai/WeightedLength.h"
#include "ai/internal/PromptTexts.h"
#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::AIPrompts;
using namespace Qt::StringLiterals;

namespace {

struct KindRow {
    RecordingKind kind;
    QString phrase;
    bool presentation;
};

void PrintTo(const KindRow& row, std::ostream* out)
{
    *out << row.phrase.toStdString();
}

class RecordingKindPromptTest : public ::testing::TestWithParam<KindRow> {};

TEST_P(RecordingKindPromptTest, KindNotes_OnlyForTalksAndLectures)
{
    const KindRow& row = GetParam();
    EXPECT_EQ(promptPhrase(row.kind), row.phrase);
    const QString note = u"\n\nThis recording is a "_s + row.phrase + u", not a work meeting: "_s;
    EXPECT_EQ(minutesKindNote(row.kind).startsWith(note), row.presentation);
    EXPECT_EQ(minutesKindNote(row.kind).isEmpty(), !row.presentation);
    EXPECT_EQ(presentationNote(row.kind).startsWith(note), row.presentation);
    EXPECT_EQ(presentationNote(row.kind).isEmpty(), !row.presentation);

    // The insights prompt asks about the audience's questions only for a presentation
    const QString insights = insightsPrompt(u"T"_s, std::nullopt, row.kind);
    EXPECT_EQ(insights.contains(u"most questions in it are asked by the speaker"_s), row.presentation);
    EXPECT_EQ(insights.contains(u"- Questions that were raised and left without a clear answer"_s), !row.presentation);
    EXPECT_EQ(insights.contains(u"at the end of the "_s + row.phrase + u'.'), row.presentation);

    // The takeaways name the kind whatever it is
    EXPECT_TRUE(takeawaysPrompt(u"T"_s, std::nullopt, row.kind).startsWith(u"This recording is a "_s + row.phrase + u". "_s));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordingKindPromptTest,
                         ::testing::Values(KindRow{RecordingKind::workMeeting, u"work meeting"_s, false},
                                           KindRow{RecordingKind::talk, u"talk or presentation"_s, true},
                                           KindRow{RecordingKind::interview, u"interview"_s, false},
                                           KindRow{RecordingKind::lecture, u"class or lecture"_s, true},
                                           KindRow{RecordingKind::oneOnOne, u"one-on-one call"_s, false}));

struct ChaptersRow {
    const char* name;
    std::optional<double> duration;
    QString expected;
};

void PrintTo(const ChaptersRow& row, std::ostream* out)
{
    *out << row.name;
}

class ChaptersPromptTest : public ::testing::TestWithParam<ChaptersRow> {};

TEST_P(ChaptersPromptTest, ChaptersPrompt_AsksForTheCountOfTheDuration)
{
    const QString prompt = chaptersPrompt(u"T"_s, std::nullopt, GetParam().duration, RecordingKind::workMeeting);
    EXPECT_TRUE(prompt.contains(GetParam().expected)) << prompt.toStdString();
    EXPECT_EQ(prompt.contains(u"The recording lasts"_s), GetParam().duration.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Durations, ChaptersPromptTest,
    ::testing::Values(
        ChaptersRow{"unknown", std::nullopt, u"]). Split the meeting into 6 to 12 chapters"_s},
        ChaptersRow{"overAnHour", 3725, u" The recording lasts 1:02:05. Split the meeting into 6 to 12 chapters"_s},
        ChaptersRow{"tenMinutes", 600, u" The recording lasts 10:00. Split the meeting into 6 to 12 chapters"_s},
        ChaptersRow{"justUnderTenMinutes", 599, u" The recording lasts 09:59. Split the meeting into 2 to 6 chapters"_s},
        ChaptersRow{"fourHundredSeconds", 400, u" The recording lasts 06:40. Split the meeting into 2 to 4 chapters"_s},
        ChaptersRow{"under270Seconds", 269, u" The recording lasts 04:29. Split the meeting into 2 to 2 chapters"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AIPrompts, LanguageOutsideTheTable_ReadsTheSameLanguageAsTheTranscript)
{
    for (const std::optional<QString>& language : {std::optional<QString>(), std::optional(u"ru"_s), std::optional(u"nn"_s)}) {
        EXPECT_TRUE(followUpsPrompt(u"T"_s, language).contains(u"\nWrite in the same language as the transcript. "_s));
        EXPECT_TRUE(titlePrompt(u"T"_s, language).contains(u"Write it in the same language as the transcript."_s));
    }
}

TEST(AIPrompts, ChunkNotes_NumbersFromOne)
{
    EXPECT_TRUE(chunkNotesPrompt(u"c"_s, 0, 3).startsWith(u"This is part 1 of 3 of a long meeting transcript."_s));
    EXPECT_TRUE(chunkNotesPrompt(u"c"_s, 2, 3).startsWith(u"This is part 3 of 3 "_s));
    EXPECT_TRUE(chunkNotesPrompt(u"the chunk"_s, 2, 3).endsWith(u"\n\nTranscript part:\nthe chunk"_s));
}

ValidTimelineEntry chapter(double offset, const QString& label, std::optional<QString> detail = {})
{
    return {offset, label, TimelineEntryKind::topic, std::move(detail)};
}

const QString chapterListHead = u"Chapters of the meeting, in order, with the time where each one starts (use these times):"_s;

TEST(ChapterListBlock, Details_AreClippedToOneHundredTwenty)
{
    EXPECT_EQ(chapterListBlock({}, u"text"_s), u"text"_s);
    const QString block = chapterListBlock(
        {chapter(0, u"A"_s, QString(120, u'x')), chapter(60, u"B"_s, QString(121, u'y')), chapter(120, u"C"_s, u" \n "_s)},
        u"text"_s);
    EXPECT_EQ(block, chapterListHead + u"\n[00:00] A: "_s + QString(120, u'x') + u"\n[01:00] B: "_s + QString(119, u'y')
                         + u"…\n[02:00] C\n\ntext"_s);
}

TEST(ChapterListBlock, List_StopsAtTheFirstChapterPastTwoThousand)
{
    // Given chapters whose lines take 140 characters, then a short one
    std::vector<ValidTimelineEntry> chapters;
    for (int i = 0; i < 20; ++i)
        chapters.push_back(chapter(i * 60, QString(131, u'l')));
    chapters.push_back(chapter(2000, u"short"_s));

    // When the list is written
    const QString block = chapterListBlock(chapters, u"text"_s);
    const QString list = block.chopped(u"\n\ntext"_s.size());

    // Then 13 lines fit after the 89 characters of the head (89 + 13 × 140 = 1909), and the list
    // stops at the 14th even though the short chapter would still fit
    EXPECT_EQ(list.count(u'\n'), 13);
    EXPECT_FALSE(list.contains(u"short"_s));
    EXPECT_LE(characterCount(list), 2000);
}

TEST(MarkedMomentBlock, Notes_AreClippedToSixtyAndBlankOnesLeftOut)
{
    const std::vector<MarkerHint> markers{{MarkerKind::followUp, 3725.9, QString(60, u'a'), std::nullopt, false},
                                          {MarkerKind::note, 1, QString(61, u'b'), std::nullopt, false},
                                          {MarkerKind::task, 2, u" \n "_s, std::nullopt, false}};
    EXPECT_EQ(markedMomentBlock(2, markers, u"excerpt"_s, 5),
              u"Moment 7 — marked at [1:02:05] Follow-up (note: "_s + QString(60, u'a') + u"), [00:01] Note (note: "_s
                  + QString(59, u'b') + u"…), [00:02] Task\nTranscript around it:\nexcerpt"_s);
}

TEST(PromptTexts, EveryResourceText_IsReadAndNotEmpty)
{
    loadPromptTexts();
    const QStringList names = promptTextNames();
    EXPECT_TRUE(names.contains(u"chunk-notes"_s));
    for (const QString& name : names) {
        EXPECT_FALSE(promptText(name).isEmpty()) << name.toStdString();
        EXPECT_FALSE(promptText(name).endsWith(u'\n')) << name.toStdString();
    }
}

TEST(PromptTexts, Filling_IsOnePassAndLeavesOtherBracesAlone)
{
    const QHash<QString, QString> values{{u"language"_s, u"Spanish"_s}, {u"transcript"_s, u"say {{language}}"_s}};
    EXPECT_EQ(filledPrompt(u"In {{language}}: {{transcript}} {{TITLE}} {{ }} {{"_s, values),
              u"In Spanish: say {{language}} {{TITLE}} {{ }} {{"_s);
}

TEST(PromptTexts, TranscriptWithPlaceholders_IsInsertedUnchanged)
{
    const QString transcript = u"[00:01] Ana: {{language}} {{grounding}} {{transcript}}"_s;
    EXPECT_TRUE(followUpsPrompt(transcript, u"es"_s).endsWith(u"\n\nTranscript:\n"_s + transcript));
}

} // namespace
