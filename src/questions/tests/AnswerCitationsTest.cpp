#include "questions/MeetingQAContext.h"
#include "questions/QAAnswerFormatter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Parts = std::vector<QAAnswerPart>;
using Cross = QAAnswerFormatter::CrossCitationGroup;
using Document = MeetingQAContext::DocumentCitationGroup;

QAAnswerPart text(const QString& value) { return QAAnswerPart::plain(value); }
QAAnswerPart moment(const QString& label, double seconds) { return QAAnswerPart::time(label, seconds); }

TEST(MeetingQAContext_Patterns, EveryPatternCompiles)
{
    for (const QAAnswerFormatter::PatternSource& source : MeetingQAContext::patternSources()) {
        const auto compiled = IcuRegex::compile(source.pattern, source.matching);
        EXPECT_TRUE(compiled.has_value()) << source.name.toStdString() << ": "
                                          << (compiled ? std::string() : compiled.error().toStdString());
    }
}

TEST(QAAnswerFormatter_IsSeparatorOnly, AcceptsSeparatorsAndJoiningWords)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {QString(), true},      {u" , ; - – — /"_s, true}, {u" y "_s, true},  {u" AND "_s, true},
        {u" to "_s, true},      {u", a "_s, true},         {u" e "_s, true},  {u"and then"_s, false},
        {u" approx."_s, false}, {u"minute "_s, false},     {u"12"_s, false},  {u"."_s, false},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(QAAnswerFormatter::isSeparatorOnly(value), expected) << value.toStdString();
}

struct TimePartsRow {
    const char* name;
    QString inside;
    std::optional<double> duration;
    std::optional<Parts> expected;
};

std::ostream& operator<<(std::ostream& out, const TimePartsRow& row) { return out << row.name; }

class TimePartsTest : public ::testing::TestWithParam<TimePartsRow> {};

TEST_P(TimePartsTest, ReadsPureTimeLists)
{
    EXPECT_EQ(QAAnswerFormatter::timeParts(GetParam().inside, GetParam().duration), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimePartsTest,
    ::testing::Values(
        TimePartsRow{"oneTime", u"12:30"_s, std::nullopt, Parts{moment(u"12:30"_s, 750)}},
        TimePartsRow{"commaList", u"12:30, 14:05"_s, std::nullopt, Parts{moment(u"12:30"_s, 750), text(u", "_s), moment(u"14:05"_s, 845)}},
        TimePartsRow{"hyphenRange", u"12:30 - 14:05"_s, std::nullopt, Parts{moment(u"12:30"_s, 750), text(u" - "_s), moment(u"14:05"_s, 845)}},
        TimePartsRow{"spanishJoin", u"1:02:03 y 1:04:00"_s, std::nullopt, Parts{moment(u"1:02:03"_s, 3723), text(u" y "_s), moment(u"1:04:00"_s, 3840)}},
        TimePartsRow{"englishTo", u"12:30 to 14:05"_s, std::nullopt, Parts{moment(u"12:30"_s, 750), text(u" to "_s), moment(u"14:05"_s, 845)}},
        TimePartsRow{"upperCaseJoin", u"12:30 A 14:05"_s, std::nullopt, Parts{moment(u"12:30"_s, 750), text(u" A "_s), moment(u"14:05"_s, 845)}},
        TimePartsRow{"outerSpacesAreText", u" 12:30 "_s, std::nullopt, Parts{text(u" "_s), moment(u"12:30"_s, 750), text(u" "_s)}},
        TimePartsRow{"minutesPastAnHour", u"61:00"_s, std::nullopt, Parts{moment(u"61:00"_s, 3660)}},
        TimePartsRow{"trailingWords", u"12:30 and later"_s, std::nullopt, std::nullopt},
        TimePartsRow{"trailingAbbreviation", u"12:30 approx."_s, std::nullopt, std::nullopt},
        TimePartsRow{"leadingWord", u"minute 12:30"_s, std::nullopt, std::nullopt},
        TimePartsRow{"oneSecondDigit", u"12:3"_s, std::nullopt, std::nullopt},
        TimePartsRow{"noTime", u"Note"_s, std::nullopt, std::nullopt},
        TimePartsRow{"empty", QString(), std::nullopt, std::nullopt},
        TimePartsRow{"minutesOverFiftyNine", u"1:75:00"_s, std::nullopt, std::nullopt},
        TimePartsRow{"secondsOverFiftyNine", u"12:60"_s, std::nullopt, std::nullopt},
        TimePartsRow{"fourLeadingDigits", u"1234:56"_s, std::nullopt, std::nullopt},
        TimePartsRow{"otherScriptDigits", u"١٢:٣٠"_s, std::nullopt, std::nullopt},
        TimePartsRow{"withinDurationSlack", u"10:01"_s, 600.0, Parts{moment(u"10:01"_s, 601)}},
        TimePartsRow{"pastDurationSlack", u"10:02"_s, 600.0, std::nullopt},
        TimePartsRow{"oneTimePastRejectsAll", u"05:00, 10:02"_s, 600.0, std::nullopt}));

TEST(QAAnswerFormatter_LabelAndTimes, ReadsLabelAndTimes)
{
    using Seconds = std::vector<double>;
    const std::vector<std::pair<QString, QAAnswerFormatter::LabelAndTimes>> cases = {
        {u"Weekly sync · 12:30"_s, {u"Weekly sync"_s, Seconds{750}}},
        {u"Weekly sync 12:30"_s, {u"Weekly sync"_s, Seconds{750}}},
        {u"· 12:30"_s, {std::nullopt, Seconds{750}}},
        {u"12:30"_s, {std::nullopt, Seconds{750}}},
        {u"Weekly sync 3/12 · 12:30, 14:05"_s, {u"Weekly sync 3/12"_s, Seconds{750, 845}}},
        {u"Weekly sync 3/12 12:30"_s, {u"Weekly sync 3/12"_s, Seconds{750}}},
        {u"Plan A · B · 1:02:03 \t"_s, {u"Plan A · B"_s, Seconds{3723}}},
        {u"Sync @ 12:30"_s, {u"Sync"_s, Seconds{750}}},
        {u"— Sync, — 12:30 y 13:00"_s, {u"Sync"_s, Seconds{750, 780}}},
        {u"Sync · later"_s, {}},
        {u"Sync (12:30)"_s, {}},
        {u"see section 4"_s, {}},
        {u"Sync · 12:60"_s, {}},
    };
    for (const auto& [inside, expected] : cases)
        EXPECT_EQ(QAAnswerFormatter::labelAndTimes(inside), expected) << inside.toStdString();
}

TEST(QAAnswerFormatter_CrossAnswerSegments, SplitsAtMeetingCitations)
{
    const std::vector<std::pair<QString, std::vector<Cross>>> cases = {
        {u"[Sync · 1:00]"_s,
         {Cross::plain({}), Cross::citation(u"[Sync · 1:00]"_s, u"Sync"_s, {60}), Cross::plain({})}},
        {u"No citations here."_s, {Cross::plain(u"No citations here."_s)}},
        {QString(), {Cross::plain({})}},
        {u"See [see section 4] and [Weekly sync 3/12 · 12:30, 14:05]."_s,
         {Cross::plain(u"See [see section 4] and "_s),
          Cross::citation(u"[Weekly sync 3/12 · 12:30, 14:05]"_s, u"Weekly sync 3/12"_s, {750, 845}),
          Cross::plain(u"."_s)}},
        {u"[A · 1:00][B 2:00]"_s,
         {Cross::plain({}), Cross::citation(u"[A · 1:00]"_s, u"A"_s, {60}), Cross::plain({}),
          Cross::citation(u"[B 2:00]"_s, u"B"_s, {120}), Cross::plain({})}},
        {u"Only [1:00]"_s, {Cross::plain(u"Only "_s), Cross::citation(u"[1:00]"_s, std::nullopt, {60}), Cross::plain({})}},
        {u"[[Sync · 12:30]]"_s,
         {Cross::plain(u"["_s), Cross::citation(u"[Sync · 12:30]"_s, u"Sync"_s, {750}), Cross::plain(u"]"_s)}},
        {u"Unclosed [Sync · 12:30"_s, {Cross::plain(u"Unclosed [Sync · 12:30"_s)}},
        {u"Broken [Sync ·\n12:30]"_s, {Cross::plain(u"Broken [Sync ·\n12:30]"_s)}},
        {u"Short [1:0]"_s, {Cross::plain(u"Short [1:0]"_s)}},
        {u"Long ["_s + QString(140, u'x') + u" 1:00]"_s, {Cross::plain(u"Long ["_s + QString(140, u'x') + u" 1:00]"_s)}},
    };
    for (const auto& [answer, expected] : cases)
        EXPECT_EQ(QAAnswerFormatter::crossAnswerSegments(answer), expected) << answer.toStdString();
}

TEST(QAAnswerFormatter_MeetingCitation, WritesCanonicalForm)
{
    EXPECT_EQ(QAAnswerFormatter::meetingCitation(u"Weekly sync 3/12"_s, {750, 845}), u"[Weekly sync 3/12 · 12:30, 14:05]"_s);
    EXPECT_EQ(QAAnswerFormatter::meetingCitation(u"X"_s, {59.9}), u"[X · 00:59]"_s);
    EXPECT_EQ(QAAnswerFormatter::meetingCitation(u"X"_s, {3600}), u"[X · 1:00:00]"_s);
    EXPECT_EQ(QAAnswerFormatter::meetingCitation(u"X"_s, {754.9, 3725}), u"[X · 12:34, 1:02:05]"_s);
    // What it writes, the cross-meeting reading gives back.
    const QString written = QAAnswerFormatter::meetingCitation(u"Budget review"_s, {5, 4000.5});
    EXPECT_EQ(QAAnswerFormatter::crossAnswerSegments(written)[1],
              Cross::citation(written, u"Budget review"_s, {5, 4000}));
}

struct ReferenceRow {
    const char* name;
    QString inside;
    MeetingQAContext::DocumentReference expected;
};

std::ostream& operator<<(std::ostream& out, const ReferenceRow& row) { return out << row.name; }

class DocumentReferenceTest : public ::testing::TestWithParam<ReferenceRow> {};

TEST_P(DocumentReferenceTest, ReadsNameAndPage)
{
    EXPECT_EQ(MeetingQAContext::documentReference(GetParam().inside), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentReferenceTest,
    ::testing::Values(
        ReferenceRow{"commaP", u"Budget.pdf, p. 2"_s, {u"Budget.pdf"_s, 2}},
        ReferenceRow{"spaceP", u"Budget.pdf p2"_s, {u"Budget.pdf"_s, 2}},
        ReferenceRow{"semicolonPag", u"Budget.pdf; pág. 12"_s, {u"Budget.pdf"_s, 12}},
        ReferenceRow{"capitalPage", u"Budget.pdf Page 3"_s, {u"Budget.pdf"_s, 3}},
        ReferenceRow{"upperCaseAccented", u"Informe PÁGINA 7"_s, {u"Informe"_s, 7}},
        ReferenceRow{"commaAfterSpace", u"  Informe final.docx ,pp 123  "_s, {u"Informe final.docx"_s, 123}},
        ReferenceRow{"noPage", u" Budget.pdf "_s, {u"Budget.pdf"_s, std::nullopt}},
        ReferenceRow{"sixDigitPage", u"Budget.pdf, p. 123456"_s, {u"Budget.pdf, p. 123456"_s, std::nullopt}},
        ReferenceRow{"pageInsideName", u"Plan p 2.pdf"_s, {u"Plan p 2.pdf"_s, std::nullopt}},
        ReferenceRow{"otherScriptDigits", u"Budget.pdf p. ٢"_s, {u"Budget.pdf p. ٢"_s, std::nullopt}},
        ReferenceRow{"empty", u"   "_s, {QString(), std::nullopt}}));

TEST(MeetingQAContext_DocumentSegments, SplitsAtDocumentCitations)
{
    const std::vector<std::pair<QString, std::vector<Document>>> cases = {
        {u"Ver [doc: Budget.pdf, p. 2]."_s,
         {Document::plain(u"Ver "_s), Document::citation(u"[doc: Budget.pdf, p. 2]"_s, u"Budget.pdf"_s, 2),
          Document::plain(u"."_s)}},
        {u"[DOC :Budget.pdf]"_s,
         {Document::plain({}), Document::citation(u"[DOC :Budget.pdf]"_s, u"Budget.pdf"_s, std::nullopt),
          Document::plain({})}},
        {u"[doc: ]"_s, {Document::plain(u"[doc: ]"_s)}},
        {u"Nothing cited"_s, {Document::plain(u"Nothing cited"_s)}},
        {u"[ Doc: a.pdf] y [doc: ] y [dOc:b.pdf pg 3]"_s,
         {Document::plain({}), Document::citation(u"[ Doc: a.pdf]"_s, u"a.pdf"_s, std::nullopt),
          Document::plain(u" y [doc: ] y "_s), Document::citation(u"[dOc:b.pdf pg 3]"_s, u"b.pdf"_s, 3),
          Document::plain({})}},
        {u"[doc: Budget.pdf"_s, {Document::plain(u"[doc: Budget.pdf"_s)}},
        {u"[doc: a\nb.pdf]"_s, {Document::plain(u"[doc: a\nb.pdf]"_s)}},
        {u"[document: a.pdf]"_s, {Document::plain(u"[document: a.pdf]"_s)}},
        {u"[12:30]"_s, {Document::plain(u"[12:30]"_s)}},
    };
    for (const auto& [answer, expected] : cases)
        EXPECT_EQ(MeetingQAContext::documentSegments(answer), expected) << answer.toStdString();
}

} // namespace
} // namespace tessaro
