#include "ai/internal/MergedNotes.h"

#include "ai/WeightedLength.h"

#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

const QString kIntroductionEnd = u"\n\nNotes:\n"_s;

QString notesAfterIntroduction(const QString& merged)
{
    return merged.sliced(merged.indexOf(kIntroductionEnd) + kIntroductionEnd.size());
}

TEST(MergedNotesTest, RenderedChunkNotes_EveryListInItsOrder)
{
    // Given notes with every field filled
    ChunkNotesDTO notes;
    notes.topics = {TopicDTO{u"Budget"_s, {u"Cut 10%"_s, u"Marketing first"_s}}, TopicDTO{u"Hiring"_s, {}}};
    notes.decisions = {u"Approve the budget"_s, u"Freeze hiring"_s};
    notes.actionItems = {u"Ana sends the plan"_s};
    notes.followUps = {u"Review on Monday"_s};
    notes.openQuestions = {u"Who owns QA?"_s};
    notes.risks = {u"Late supplier"_s};
    notes.peopleMentioned = {u"Ana"_s, u"Luis"_s};
    notes.keyPoints = {u"Sales grew"_s};
    notes.quotes = {u"Never shown"_s};
    notes.timeline = {TimelineEntryDTO{u"12:30"_s, u"Budget approved"_s, TimelineEntryKind::decision, u"d"_s}};

    // When they are rendered as the third part
    const QString text = renderedChunkNotes(notes, 3);

    // Then the topics come first, each list on one line, and the quotes nowhere
    EXPECT_EQ(text, u"## Part 3\n"
                    "Topic: Budget\n- Cut 10%\n- Marketing first\n"
                    "Topic: Hiring\n\n"
                    "Decisions: Approve the budget | Freeze hiring\n"
                    "Action items: Ana sends the plan\n"
                    "Follow-ups: Review on Monday\n"
                    "Open questions: Who owns QA?\n"
                    "Risks: Late supplier\n"
                    "People mentioned: Ana | Luis\n"
                    "Key points: Sales grew\n"
                    "Moments: [12:30] Budget approved\n"_s);
}

TEST(MergedNotesTest, RenderedChunkNotes_EmptyListsLeaveNoLine)
{
    ChunkNotesDTO notes;
    notes.keyPoints = {u"Only this"_s};
    EXPECT_EQ(renderedChunkNotes(notes, 1), u"## Part 1\nKey points: Only this\n"_s);
}

TEST(MergedNotesTest, MergedNotesText_PartsSeparatedByEmptyLines)
{
    const QString merged = mergedNotesText({u"## Part 1\nA\n"_s, u"## Part 2\nB\n"_s}, 10000);

    EXPECT_TRUE(merged.startsWith(u"The following are structured notes taken from consecutive parts of one long "
                                  "meeting. Treat them as a single meeting."_s));
    EXPECT_EQ(notesAfterIntroduction(merged), u"## Part 1\nA\n\n## Part 2\nB\n"_s);
}

TEST(MergedNotesTest, MergedNotesText_OverBudgetCutsEveryPartToAnEqualShare)
{
    // Given a short part and two long ones, over a budget of 300
    const QString shortPart = u"## Part 1\nshort\n"_s;
    const QString longPart = u"## Part 2\n"_s + QString(400, u'x');
    const QString wideLongPart = u"## Part 3\na"_s + QString(200, QChar(0x4E00));

    // When they are merged
    const QString notes = notesAfterIntroduction(mergedNotesText({shortPart, longPart, wideLongPart}, 300));

    // Then each part weighs at most 100 and the short one is whole
    const QStringList parts = notes.split(u"\n## "_s);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts.at(0), shortPart);
    EXPECT_EQ(weightedLength(u"## "_s + parts.at(1)), 100);
    EXPECT_EQ(weightedLength(u"## "_s + parts.at(2)), 98); // eleven characters, then 29 ideographs of 3
}

} // namespace
