#include "ai/TranscriptGrounding.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const std::vector<TranscriptSegmentDTO> chapteredTranscript{
    {u"Buenos días a todos, empezamos con el presupuesto del trimestre."_s, 0, 8, Speaker::me, 0, std::nullopt},
    {u"El equipo de marketing pide más inversión en la campaña de otoño."_s, 8, 15, Speaker::remote, 0, std::nullopt},
};

TimelineEntryDTO entry(const QString& time, const QString& label,
                       TimelineEntryKind kind = TimelineEntryKind::topic, std::optional<QString> detail = std::nullopt)
{
    return {time, label, kind, std::move(detail)};
}

/// A label of its own for the n-th entry of a long list.
QString chapterLabel(int n)
{
    return u"Capítulo número %1 del plan"_s.arg(n);
}

// Copied titles

struct CopiedTitleCase {
    const char* name;
    QString title;
    bool rejected;
};

class CopiedTitleTest : public ::testing::TestWithParam<CopiedTitleCase> {};

TEST_P(CopiedTitleTest, IsCopiedTitle_RejectsFragmentsAndRunsOfTranscript)
{
    const QString key = TranscriptGrounding::transcriptKey(chapteredTranscript);
    EXPECT_EQ(TranscriptGrounding::isCopiedTitle(GetParam().title, key), GetParam().rejected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopiedTitleTest,
    ::testing::Values(CopiedTitleCase{"empty", QString(), true},
                      CopiedTitleCase{"lowercaseStart", u"presupuesto del trimestre"_s, true},
                      CopiedTitleCase{"punctuationStart", u"(Presupuesto) anual"_s, true},
                      CopiedTitleCase{"invertedQuestionMark", u"¿Más inversión en otoño?"_s, false},
                      CopiedTitleCase{"invertedExclamationMark", u"¡Campaña aprobada!"_s, false},
                      CopiedTitleCase{"ellipsis", u"Presupuesto y…"_s, true},
                      CopiedTitleCase{"threeStops", u"Presupuesto y..."_s, true},
                      CopiedTitleCase{"twoSentences", u"Presupuesto cerrado. Campaña abierta"_s, true},
                      CopiedTitleCase{"danglingDe", u"Presupuesto de"_s, true},
                      CopiedTitleCase{"danglingThe", u"Budget for the"_s, true},
                      CopiedTitleCase{"danglingWordAloneIsFine", u"The"_s, false},
                      CopiedTitleCase{"fiveWordsOfTranscript", u"Equipo de marketing pide más"_s, true},
                      CopiedTitleCase{"fiveWordsIgnoringCaseAndAccents", u"EQUIPO DE MARKETING PIDE MAS"_s, true},
                      CopiedTitleCase{"fourWordsOfTranscriptAllowed", u"Presupuesto del trimestre empezamos"_s, false},
                      CopiedTitleCase{"partialWordIsNoRun", u"Quipo de marketing pide más"_s, false},
                      CopiedTitleCase{"ownTitle", u"Presupuesto y campaña de otoño"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Timeline grounding

TEST(TimelineGrounding_ValidTimeline, DropsTimesPastTheEndUnlessTheLengthIsUnknown)
{
    // Given entries at, and past, the end of a 300-second recording
    const std::vector<TimelineEntryDTO> entries{entry(u"05:00"_s, u"Cierre"_s), entry(u"05:01"_s, u"Después"_s),
                                                entry(u"90:00"_s, u"Mucho después"_s)};

    // When grounded with the known length, and without it
    const auto known = TranscriptGrounding::validTimeline(entries, 300, chapteredTranscript);
    const auto unknown = TranscriptGrounding::validTimeline(entries, std::nullopt, chapteredTranscript);

    // Then the end itself passes, later times only when the length is unknown
    ASSERT_EQ(known.size(), 1u);
    EXPECT_EQ(known[0].offsetSeconds, 300);
    ASSERT_EQ(unknown.size(), 3u);
    EXPECT_EQ(unknown[2].offsetSeconds, 5400);
}

TEST(TimelineGrounding_ValidTimeline, CleansLabelsShortensDetailsAndKeepsKinds)
{
    // Given an entry with tags and marks around its label and a detail of several sentences
    const QString longSentence = QString(u"Palabra "_s).repeated(40) + u"final."_s;
    const std::vector<TimelineEntryDTO> entries{
        entry(u"[01:05]"_s, u"[01:05] **Plan de campaña**"_s, TimelineEntryKind::decision,
              u"Se aprobó el plan. Luego se habló de otra cosa."_s),
        entry(u"02:00"_s, u"Presupuesto anual"_s, TimelineEntryKind::question, longSentence),
        entry(u"03:00"_s, u"Riesgos"_s, TimelineEntryKind::task, u"   "_s),
    };

    // When grounded
    const auto timeline = TranscriptGrounding::validTimeline(entries, 600, chapteredTranscript);

    // Then labels are clean, details one sentence of at most 220 characters, kinds unchanged
    ASSERT_EQ(timeline.size(), 3u);
    EXPECT_EQ(timeline[0], (ValidTimelineEntry{65, u"Plan de campaña"_s, TimelineEntryKind::decision, u"Se aprobó el plan."_s}));
    EXPECT_EQ(timeline[1].kind, TimelineEntryKind::question);
    ASSERT_TRUE(timeline[1].detail);
    EXPECT_LE(timeline[1].detail->size(), 220);
    EXPECT_TRUE(timeline[1].detail->endsWith(u"Palabra…"_s));
    EXPECT_EQ(timeline[2].detail, std::nullopt);
    EXPECT_EQ(timeline[2].kind, TimelineEntryKind::task);
}

struct TimelineCase {
    const char* name;
    std::vector<TimelineEntryDTO> entries;
    std::optional<double> duration;
    std::vector<double> expectedOffsets;
};

class ValidTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(ValidTimelineTest, ValidTimeline_KeepsGroundedEntriesInTimeOrder)
{
    std::vector<double> offsets;
    for (const ValidTimelineEntry& kept : TranscriptGrounding::validTimeline(GetParam().entries, GetParam().duration, chapteredTranscript))
        offsets.push_back(kept.offsetSeconds);
    EXPECT_EQ(offsets, GetParam().expectedOffsets);
}

std::vector<TimelineEntryDTO> twentyEntries()
{
    std::vector<TimelineEntryDTO> entries;
    for (int i = 0; i < 20; ++i)
        entries.push_back(entry(u"%1:00"_s.arg(i), chapterLabel(i)));
    return entries;
}

std::vector<double> twentyEntriesKept()
{
    std::vector<double> offsets;
    for (const int position : {0, 1, 3, 5, 6, 8, 10, 11, 13, 15, 16, 18})
        offsets.push_back(position * 60.0);
    return offsets;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidTimelineTest,
    ::testing::Values(
        TimelineCase{"orderedByTime", {entry(u"02:00"_s, u"Segundo"_s), entry(u"01:00"_s, u"Primero"_s)}, 300, {60, 120}},
        TimelineCase{"sameWholeSecondKeepsEarlierTime",
                     {entry(u"01:05"_s, u"Alfa"_s), entry(u"01:05"_s, u"Beta"_s)}, 300, {65}},
        TimelineCase{"labelsAlikeKeepEarliest",
                     {entry(u"03:00"_s, u"¡Plan, de Campaña!"_s), entry(u"01:00"_s, u"Plan de campana"_s)}, 300, {60}},
        TimelineCase{"unreadableTimeDropped", {entry(u"1:5"_s, u"Alfa"_s), entry(u"soon"_s, u"Beta"_s)}, 300, {}},
        TimelineCase{"emptyLabelDropped", {entry(u"01:00"_s, u"[01:00] \"\""_s)}, 300, {}},
        TimelineCase{"lowercaseLabelDropped", {entry(u"01:00"_s, u"seguimos con esto"_s)}, 300, {}},
        TimelineCase{"danglingLabelDropped", {entry(u"01:00"_s, u"Plan de"_s)}, 300, {}},
        TimelineCase{"copiedLabelDropped", {entry(u"00:08"_s, u"El equipo de marketing pide"_s)}, 300, {}},
        TimelineCase{"openingQuestionMarkKept", {entry(u"01:00"_s, u"¿Más inversión?"_s)}, 300, {60}},
        // 2880 seconds: entries at least 60 seconds apart.
        TimelineCase{"thinnedInLongRecordings",
                     {entry(u"00:00"_s, u"Alfa"_s), entry(u"00:30"_s, u"Beta"_s), entry(u"01:01"_s, u"Gamma"_s),
                      entry(u"01:40"_s, u"Delta"_s)},
                     2880, {0, 61}},
        TimelineCase{"shortRecordingNotThinned",
                     {entry(u"00:00"_s, u"Alfa"_s), entry(u"00:30"_s, u"Beta"_s), entry(u"01:01"_s, u"Gamma"_s)}, 599,
                     {0, 30, 61}},
        TimelineCase{"unknownLengthNotThinned",
                     {entry(u"00:00"_s, u"Alfa"_s), entry(u"00:01"_s, u"Beta"_s)}, std::nullopt, {0, 1}},
        TimelineCase{"twentySpreadToTwelve", twentyEntries(), std::nullopt, twentyEntriesKept()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimelineGrounding_ValidTimeline, EqualTimesKeepTheModelsFirst)
{
    // Given two entries at the same time
    const std::vector<TimelineEntryDTO> entries{entry(u"01:00"_s, u"Primera propuesta"_s),
                                                entry(u"01:00"_s, u"Segunda propuesta"_s)};

    // Then the one the model wrote first stays
    const auto timeline = TranscriptGrounding::validTimeline(entries, 300, chapteredTranscript);
    ASSERT_EQ(timeline.size(), 1u);
    EXPECT_EQ(timeline[0].label, u"Primera propuesta"_s);
}

TEST(TimelineGrounding_DanglingEndWords, HoldsTheFiftyFunctionWords)
{
    EXPECT_EQ(TranscriptGrounding::danglingEndWords().size(), 50);
    for (const QString& word : {u"de"_s, u"the"_s, u"und"_s, u"pour"_s, u"y"_s})
        EXPECT_TRUE(TranscriptGrounding::danglingEndWords().contains(word)) << word.toStdString();
}

TEST(TimelineGrounding_TranscriptKey, PaddedKeyOfAllSegments)
{
    const std::vector<TranscriptSegmentDTO> segments{{u"¡Hola, Ana!"_s, 0, 1, Speaker::me, 0, std::nullopt},
                                                     {u"..."_s, 1, 2, Speaker::me, 0, std::nullopt},
                                                     {u"Qué tal"_s, 2, 3, Speaker::me, 0, std::nullopt}};
    EXPECT_EQ(TranscriptGrounding::transcriptKey(segments), u" hola ana que tal "_s);
    EXPECT_EQ(TranscriptGrounding::transcriptKey({}), u"  "_s);
}

} // namespace
} // namespace tessaro
