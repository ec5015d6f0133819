#include "meetings/view/SegmentEditorModel.h"
#include "meetings/view/SummaryEditorModel.h"
#include "store/Meeting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

// Segment editor

struct SegmentCase {
    const char* name;
    QString stored;
    QString draft;
    std::optional<QString> written; ///< none: nothing written, no callback
};

class SegmentEditorSaveTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentEditorSaveTest, Save_WritesOnlyANewNonEmptyText)
{
    // Given a segment with its stored text and an editor holding a draft
    const SegmentCase& c = GetParam();
    auto segment = std::make_shared<TranscriptSegment>(QUuid::createUuid(), c.stored, 75.9, 80, Speaker::me, 1, false);
    int saves = 0;
    SegmentEditorModel editor(segment, [&saves] { ++saves; });
    EXPECT_EQ(editor.draft(), c.stored);
    QSignalSpy finished(&editor, &SegmentEditorModel::finished);
    editor.setDraft(c.draft);

    // When the user saves
    editor.save();

    // Then the text is written, marked edited and reported once, or nothing happens; the sheet closes
    EXPECT_EQ(segment->text, c.written.value_or(c.stored));
    EXPECT_EQ(segment->edited, c.written.has_value());
    EXPECT_EQ(saves, c.written ? 1 : 0);
    EXPECT_EQ(finished.count(), 1);
}

const QString decomposed = u"Jose\u0301"_s;
const QString precomposed = u"Jos\u00e9"_s;

INSTANTIATE_TEST_SUITE_P(
    Rules, SegmentEditorSaveTest,
    ::testing::Values(SegmentCase{"unchanged", u"Hello there"_s, u"Hello there"_s, std::nullopt},
                      SegmentCase{"storedWithBlankEnds", u"  Hello \n"_s, u"  Hello \n"_s, u"Hello"_s},
                      SegmentCase{"onlyBlanks", u"Hello"_s, u" \n\t \u0085"_s, std::nullopt},
                      SegmentCase{"empty", u"Hello"_s, u""_s, std::nullopt},
                      SegmentCase{"innerBreaksStay", u"Hello"_s, u"\n Hello\n  there \n"_s, u"Hello\n  there"_s},
                      SegmentCase{"realChange", u"Hello"_s, u"Hello, Ana"_s, u"Hello, Ana"_s},
                      SegmentCase{"canonicallyEqual", precomposed, decomposed, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SegmentEditorTest, Cancel_LeavesTheSegmentAlone)
{
    auto segment = std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hello"_s, 0, 1, Speaker::me, 1, false);
    int saves = 0;
    SegmentEditorModel editor(segment, [&saves] { ++saves; });
    QSignalSpy finished(&editor, &SegmentEditorModel::finished);

    editor.setDraft(u"Goodbye"_s);
    editor.cancel();

    EXPECT_EQ(segment->text, u"Hello"_s);
    EXPECT_FALSE(segment->edited);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(finished.count(), 1);
}

TEST(SegmentEditorTest, RealChange_MarksAnEditedSegmentAgainAndReportsOnce)
{
    auto segment = std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hello"_s, 0, 1, Speaker::me, 1, true);
    int saves = 0;
    SegmentEditorModel editor(segment, [&saves] { ++saves; });
    editor.setDraft(u"Hello again"_s);
    editor.save();
    EXPECT_TRUE(segment->edited);
    EXPECT_EQ(saves, 1);
}

struct HeaderCase {
    const char* name;
    Speaker speaker;
    double start;
    const char* label;
    const char* time;
};

class SegmentEditorHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SegmentEditorHeaderTest, Header_ShowsWhoAndWhenWithoutNumbersOrNames)
{
    const HeaderCase& c = GetParam();
    auto segment = std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hi"_s, c.start, c.start + 1, c.speaker,
                                                       3, false);
    SegmentEditorModel editor(segment, {});
    EXPECT_EQ(editor.speakerLabel(), QString::fromUtf8(c.label));
    EXPECT_EQ(editor.startTimeText(), QString::fromUtf8(c.time));
}

INSTANTIATE_TEST_SUITE_P(Labels, SegmentEditorHeaderTest,
                         ::testing::Values(HeaderCase{"me", Speaker::me, 75.9, "You", "01:15"},
                                           HeaderCase{"remote", Speaker::remote, 3725, "Others", "1:02:05"},
                                           HeaderCase{"unknown", Speaker::unknown, 0, "Speaker", "00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Summary editor

struct SummaryCase {
    const char* name;
    QString storedTldr;
    QStringList storedBullets;
    QString tldrDraft;   ///< "=" keeps the loaded draft
    QString bulletsDraft;
    bool writes;
    QString tldr;
    QStringList bullets;
};

class SummaryEditorSaveTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryEditorSaveTest, Save_NormalisesBothDraftsAndWritesOnChange)
{
    // Given a stored summary and an editor whose drafts were edited (or not)
    const SummaryCase& c = GetParam();
    auto summary = std::make_shared<Summary>(QUuid::createUuid(), c.storedTldr, c.storedBullets, false);
    int saves = 0;
    SummaryEditorModel editor(summary, [&saves] { ++saves; });
    QSignalSpy finished(&editor, &SummaryEditorModel::finished);
    if (c.tldrDraft != u"="_s)
        editor.setTldrDraft(c.tldrDraft);
    if (c.bulletsDraft != u"="_s)
        editor.setBulletsDraft(c.bulletsDraft);

    // When the user saves
    editor.save();

    // Then the normalised values are stored, marked edited and reported once, or nothing is
    EXPECT_EQ(summary->tldr, c.writes ? c.tldr : c.storedTldr);
    EXPECT_EQ(summary->bullets, c.writes ? c.bullets : c.storedBullets);
    EXPECT_EQ(summary->edited, c.writes);
    EXPECT_EQ(saves, c.writes ? 1 : 0);
    EXPECT_EQ(finished.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SummaryEditorSaveTest,
    ::testing::Values(
        SummaryCase{"untouchedNormalForm", u"Short"_s, {u"a"_s, u"b"_s}, u"="_s, u"="_s, false, {}, {}},
        SummaryCase{"untouchedBlankEnds", u" Short\n"_s, {u" a"_s}, u"="_s, u"="_s, true, u"Short"_s, {u"a"_s}},
        SummaryCase{"storedBulletWithLineFeedSplits", u"T"_s, {u"a\nb"_s}, u"="_s, u"="_s, true, u"T"_s,
                    {u"a"_s, u"b"_s}},
        SummaryCase{"blanksAndEmptyLinesAreNoChange", u"T"_s, {u"a"_s, u"b"_s}, u"\n T \n"_s,
                    u"\n\n  a\t\n\n\u00a0b \n"_s, false, {}, {}},
        SummaryCase{"blankDraftsEmptyTheSummary", u"T"_s, {u"a"_s}, u" \n "_s, u" \n\n "_s, true, u""_s, {}},
        SummaryCase{"listMarkersStay", u"T"_s, {u"a"_s}, u"="_s, u"- a\n• b"_s, true, u"T"_s, {u"- a"_s, u"• b"_s}},
        SummaryCase{"oneChangeWritesBoth", u"T"_s, {u"a"_s}, u"New"_s, u"="_s, true, u"New"_s, {u"a"_s}},
        SummaryCase{"canonicallyEqual", precomposed, {precomposed}, decomposed, decomposed, false, {}, {}},
        SummaryCase{"carriageReturnLineFeedIsOneCharacter", u"T"_s, {u"a"_s}, u"="_s, u"a\r\nb"_s, true, u"T"_s,
                    {u"a\r\nb"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SummaryEditorTest, Drafts_StartFromTheStoredSummary)
{
    auto summary = std::make_shared<Summary>(QUuid::createUuid(), u"Short"_s, QStringList{u"a"_s, u"b"_s}, false);
    SummaryEditorModel editor(summary, {});
    EXPECT_EQ(editor.tldrDraft(), u"Short"_s);
    EXPECT_EQ(editor.bulletsDraft(), u"a\nb"_s);
    EXPECT_EQ(SummaryEditorModel::draftText({}), QString());
}

TEST(SummaryEditorTest, Cancel_WritesNothing)
{
    auto summary = std::make_shared<Summary>(QUuid::createUuid(), u"Short"_s, QStringList{u"a"_s}, false);
    int saves = 0;
    SummaryEditorModel editor(summary, [&saves] { ++saves; });
    editor.setTldrDraft(u"Other"_s);
    editor.cancel();
    EXPECT_EQ(summary->tldr, u"Short"_s);
    EXPECT_FALSE(summary->edited);
    EXPECT_EQ(saves, 0);
}

} // namespace
} // namespace tessaro
