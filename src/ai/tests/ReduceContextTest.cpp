#include "ai/internal/ReduceContext.h"

#include "ai/WeightedLength.h"

#include <QJsonDocument>

#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

TimelineEntryDTO entry(QString time, QString label, TimelineEntryKind kind = TimelineEntryKind::topic)
{
    return TimelineEntryDTO{std::move(time), std::move(label), kind, std::nullopt};
}

// Entries "00:NN" labelled "Moment NN", so that every line has the same weighted length.
std::vector<TimelineEntryDTO> numberedEntries(int count)
{
    std::vector<TimelineEntryDTO> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(entry(u"00:%1"_s.arg(i, 2, 10, QChar(u'0')), u"Moment %1"_s.arg(i, 2, 10, QChar(u'0'))));
    return entries;
}

QStringList labelsOf(const QString& text)
{
    QStringList labels;
    for (const QString& line : text.split(u'\n'))
        labels.append(line.section(u") "_s, 1));
    return labels;
}

TEST(ReduceContextTest, TimelineLines_RenderTimeKindAndLabel)
{
    // Given a decision and a time written with brackets and spaces around it
    const std::vector<TimelineEntryDTO> entries{
        entry(u"[12:30]"_s, u"Budget approved"_s, TimelineEntryKind::decision),
        TimelineEntryDTO{u" 5:07 "_s, u"Next steps"_s, TimelineEntryKind::followUp, u"Not shown"_s}};

    // When the lines are rendered without a tight budget
    const QString text = timelineLines(entries, 1000);

    // Then each line has the bare time in brackets and the kind's name, and no detail
    EXPECT_EQ(text, u"[12:30] (decision) Budget approved\n[5:07] (followUp) Next steps"_s);
}

TEST(ReduceContextTest, TimelineLines_NoEntriesGiveEmptyText)
{
    EXPECT_TRUE(timelineLines({}, 100).isEmpty());
}

TEST(ReduceContextTest, TimelineLines_FortyEntriesSelectThirtySixEvenly)
{
    const QString text = timelineLines(numberedEntries(40), 100000);

    const QStringList labels = labelsOf(text);
    ASSERT_EQ(labels.size(), 36);
    for (const int left : {9, 19, 29, 39})
        EXPECT_FALSE(labels.contains(u"Moment %1"_s.arg(left))) << left;
    EXPECT_EQ(labels.first(), u"Moment 00"_s);
    EXPECT_EQ(labels.last(), u"Moment 38"_s);
}

TEST(ReduceContextTest, TimelineLines_HalvingKeepsEvenPositionsUntilTheTextFits)
{
    // Given 36 lines of equal weight and a budget that holds 9 to 17 of them
    const auto entries = numberedEntries(36);
    const qsizetype lineWeight = weightedLength(timelineLines({entries.front()}, 1000)) + 1;
    const qsizetype budget = 12 * lineWeight;

    // When they are rendered
    const QStringList labels = labelsOf(timelineLines(entries, budget));

    // Then the halving went from 36 to 18 to 9 lines: positions 0, 4, 8, …, 32
    ASSERT_EQ(labels.size(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(labels.at(i), u"Moment %1"_s.arg(4 * i, 2, 10, QChar(u'0')));
}

TEST(ReduceContextTest, TimelineLines_OddCountKeepsItsFirstAndLast)
{
    // A list of 5 lines that must be halved keeps 3: the first, third and fifth
    const auto entries = numberedEntries(5);
    const qsizetype lineWeight = weightedLength(timelineLines({entries.front()}, 1000)) + 1;

    EXPECT_EQ(labelsOf(timelineLines(entries, 4 * lineWeight)),
              (QStringList{u"Moment 00"_s, u"Moment 02"_s, u"Moment 04"_s}));
}

TEST(ReduceContextTest, TimelineLines_OneLineLongerThanTheBudgetIsWhole)
{
    const auto entries = numberedEntries(3);
    EXPECT_EQ(timelineLines(entries, 0), u"[00:00] (topic) Moment 00"_s);
}

TEST(ReduceContextTest, TimelineLines_WideScriptsWeighThree)
{
    // "[1:00] (topic) " is 15 characters, the three ideographs weigh 9: 24 in all
    const std::vector<TimelineEntryDTO> entries{entry(u"1:00"_s, u"会議室"_s), entry(u"2:00"_s, u"予算案"_s)};
    EXPECT_EQ(labelsOf(timelineLines(entries, 49)).size(), 2);
    EXPECT_EQ(labelsOf(timelineLines(entries, 48)).size(), 1);
}

TEST(ReduceContextTest, MergedNotesPrompt_TimelineThenHeadingThenNotes)
{
    const std::vector<TimelineEntryDTO> entries{entry(u"01:00"_s, u"Kick-off"_s)};
    EXPECT_EQ(mergedNotesPrompt(entries, u"## Part 1\nTopic: Budget\n"_s, 3000),
              u"[01:00] (topic) Kick-off\n\nNotes of each part of the meeting:\n## Part 1\nTopic: Budget\n"_s);
}

TEST(ReduceContextTest, MergedNotesPrompt_NoTimelineGivesEmptyText)
{
    EXPECT_TRUE(mergedNotesPrompt({}, u"Notes that are never read"_s, 3000).isEmpty());
}

TEST(ReduceContextTest, MergedNotesPrompt_TinyBudgetKeepsTheFirstMomentOnly)
{
    // A budget of 2 leaves the timeline 0: it is halved down to its first line, and no weight is
    // left for the notes
    EXPECT_EQ(mergedNotesPrompt(numberedEntries(4), u"Notes"_s, 2), u"[00:00] (topic) Moment 00"_s);
}

TEST(ReduceContextTest, MergedNotesPrompt_NotesAreCutToWhatTheTimelineLeaves)
{
    // Given timeline lines of weighted length 600 and a budget of 3000
    const std::vector<TimelineEntryDTO> entries{entry(u"00:00"_s, QString(600 - 16, u'x'))};
    ASSERT_EQ(weightedLength(timelineLines(entries, 1000)), 600);
    const QString notes(5000, u'n');

    // When the reduce context is built
    const QString context = mergedNotesPrompt(entries, notes, 3000);

    // Then the notes are cut to 3000 − 600 − 37
    const qsizetype headingEnd = context.indexOf(u"meeting:\n"_s) + 9;
    EXPECT_EQ(weightedLength(context.sliced(headingEnd)), 2363);
    EXPECT_EQ(weightedLength(context), 3000);
}

QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

constexpr const char* kFullNotes =
    R"({"topics":[],"decisions":[],"actionItems":[],"followUps":[],"openQuestions":[],"risks":[],)"
    R"("peopleMentioned":[],"keyPoints":[],"quotes":[],"timeline":[]})";

TEST(ChunkNotesTest, Decoding_KeysAreExactAndRequired)
{
    // Given the ten keys, the same without "risks", with an extra key, and with a capital T
    QJsonObject withoutRisks = object(kFullNotes);
    withoutRisks.remove(u"risks"_s);
    QJsonObject withSummary = object(kFullNotes);
    withSummary.insert(u"summary"_s, u"ignored"_s);
    QJsonObject capitalised = object(kFullNotes);
    capitalised.remove(u"topics"_s);
    capitalised.insert(u"Topics"_s, QJsonArray());

    // Then only the missing and the misspelt keys fail the decoding
    EXPECT_TRUE(ChunkNotesDTO::fromJson(object(kFullNotes)).has_value());
    EXPECT_FALSE(ChunkNotesDTO::fromJson(withoutRisks).has_value());
    EXPECT_TRUE(ChunkNotesDTO::fromJson(withSummary).has_value());
    EXPECT_FALSE(ChunkNotesDTO::fromJson(capitalised).has_value());
}

TEST(ChunkNotesTest, Encoding_WritesEveryKeyEvenWhenEmpty)
{
    EXPECT_EQ(ChunkNotesDTO{}.toJson().keys().size(), 10);
}

struct ContentRow {
    const char* name;
    std::function<void(ChunkNotesDTO&)> fill;
    bool hasContent;
};

class ChunkNotesContentTest : public ::testing::TestWithParam<ContentRow> {};

TEST_P(ChunkNotesContentTest, HasContent)
{
    ChunkNotesDTO notes;
    GetParam().fill(notes);
    EXPECT_EQ(notes.hasContent(), GetParam().hasContent);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ChunkNotesContentTest,
    ::testing::Values(
        ContentRow{"nothing", [](ChunkNotesDTO&) {}, false},
        ContentRow{"onlyPeopleAndQuotes",
                   [](ChunkNotesDTO& n) {
                       n.peopleMentioned = {u"Ana"_s};
                       n.quotes = {u"We ship on Friday."_s};
                   },
                   false},
        ContentRow{"oneTopic", [](ChunkNotesDTO& n) { n.topics.push_back(TopicDTO{u"Budget"_s, {}}); }, true},
        ContentRow{"oneDecision", [](ChunkNotesDTO& n) { n.decisions = {u"d"_s}; }, true},
        ContentRow{"oneActionItem", [](ChunkNotesDTO& n) { n.actionItems = {u"a"_s}; }, true},
        ContentRow{"oneFollowUp", [](ChunkNotesDTO& n) { n.followUps = {u"f"_s}; }, true},
        ContentRow{"oneOpenQuestion", [](ChunkNotesDTO& n) { n.openQuestions = {u"q"_s}; }, true},
        ContentRow{"oneRisk", [](ChunkNotesDTO& n) { n.risks = {u"r"_s}; }, true},
        ContentRow{"oneKeyPoint", [](ChunkNotesDTO& n) { n.keyPoints = {u"k"_s}; }, true},
        ContentRow{"oneTimelineEntry", [](ChunkNotesDTO& n) { n.timeline.push_back(entry(u"1:00"_s, u"Start"_s)); },
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
