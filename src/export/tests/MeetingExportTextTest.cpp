#include "export/MeetingExportText.h"
#include "export/tests/ExportFixtures.h"
#include "export/tests/MeetingExportFixtures.h"

#include "store/Meeting.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <thread>
#include <tuple>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

using namespace MeetingExport;
using Segment = MeetingExportSnapshot::Segment;

std::optional<QString> noLanguage()
{
    return std::nullopt;
}

TEST(MeetingExportTextTest, MatchingLocalization_PicksTheShippedLanguageOrEnglish)
{
    struct Case {
        std::optional<QString> language;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt}, {u""_s, std::nullopt},  {u"123"_s, std::nullopt}, {u"es"_s, u"es"_s},
        {u"es-MX"_s, u"es"_s},        {u"pt_BR"_s, u"pt"_s},  {u"DE"_s, u"de"_s},       {u"fr-CA"_s, u"fr"_s},
        {u"en-GB"_s, u"en"_s},        {u"xx"_s, u"en"_s},     {u"ja"_s, u"en"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.value_or(u"(none)"_s).toStdString());
        EXPECT_EQ(matchingLocalization(c.language, shippedLocalizations()), c.expected);
    }
}

TEST(MeetingExportTextTest, LocalizedLabel_InTheLabelLanguageElseTheKey)
{
    struct Case {
        const char* key;
        std::optional<QString> language;
        QString expected;
    };
    const Case cases[] = {
        {"Action items", u"es"_s, u"Tareas"_s},
        {"Action items", u"es-AR"_s, u"Tareas"_s},
        {"Risks and open issues", u"fr"_s, u"Risques et points en suspens"_s},
        {"Decisions", u"de"_s, u"Entscheidungen"_s},
        {"Transcript", u"pt"_s, u"Transcrição"_s},
        {"Action items", u"xx"_s, u"Action items"_s},
        {"Action items", std::nullopt, u"Action items"_s},
        {"Not a label", u"es"_s, u"Not a label"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(localizedLabel(QString::fromLatin1(c.key), c.language), c.expected);
    }
}

TEST(MeetingExportTextTest, LocalizedLabel_ReadsOnAWorkerThread)
{
    QString label;
    std::thread worker([&] { label = localizedLabel(u"Appendix"_s, u"de"_s); });
    worker.join();
    EXPECT_EQ(label, u"Anhang"_s);
}

class MeetingExportTextRulesTest : public UsEnglishWriterTest {
protected:
    TimeZoneGuard m_zone{"Europe/Madrid"};
};

TEST_F(MeetingExportTextRulesTest, FollowUpText_ShowsTheTimeOnlyForANextMeeting)
{
    const QDateTime date(QDate(2026, 3, 11), QTime(8, 30), QTimeZone::utc());
    struct Case {
        MeetingExportSnapshot::FollowUp followUp;
        std::optional<QString> translated;
        QString expected;
    };
    const Case cases[] = {
        {{{}, u"Review"_s, u"Luis"_s, date, FollowUpKind::nextMeeting}, std::nullopt,
         u"Review · Luis · Mar 11, 2026, 9:30 AM"_s},
        {{{}, u"Contract"_s, std::nullopt, date, FollowUpKind::deadline}, std::nullopt, u"Contract · Mar 11, 2026"_s},
        {{{}, u"Call back"_s, std::nullopt, std::nullopt, FollowUpKind::followUp}, u"Llamar"_s, u"Llamar"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.followUp.text.toStdString());
        EXPECT_EQ(followUpText(c.followUp, c.translated, usEnglish()), c.expected);
    }
}

TEST_F(MeetingExportTextRulesTest, MarkerTitle_ExplanationThenNoteThenKind)
{
    const QUuid id = QUuid::createUuid();
    MeetingTranslation translation;
    translation.markers = {{id, {u"Título"_s, std::nullopt, std::nullopt, u"Nota"_s}}};
    MeetingTranslation empty;
    const auto marker = [&](std::optional<QString> title, std::optional<QString> note) {
        MeetingExportSnapshot::Marker value;
        value.id = id;
        value.kind = MarkerKind::question;
        value.explanationTitle = std::move(title);
        value.note = std::move(note);
        return value;
    };
    struct Case {
        const char* name;
        MeetingExportSnapshot::Marker marker;
        const MeetingTranslation* translation;
        std::optional<QString> language;
        QString expected;
    };
    const Case cases[] = {
        {"explanation", marker(u"Launch"_s, u"n"_s), nullptr, std::nullopt, u"Launch"_s},
        {"translated explanation", marker(u"Launch"_s, u"n"_s), &translation, u"es"_s, u"Título"_s},
        {"untranslated explanation", marker(u"Launch"_s, u"n"_s), &empty, u"es"_s, u"Launch"_s},
        {"empty explanation gives the note", marker(u""_s, u"Ask"_s), nullptr, std::nullopt, u"Ask"_s},
        {"translated note", marker(std::nullopt, u"Ask"_s), &translation, u"es"_s, u"Nota"_s},
        {"kind in the label language", marker(std::nullopt, u""_s), &translation, u"es"_s, u"Pregunta"_s},
        {"kind in the interface language", marker(std::nullopt, std::nullopt), nullptr, std::nullopt, u"Question"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(markerTitle(c.marker, c.translation, c.language), c.expected);
    }
}

TEST(MeetingExportTextTest, SpeakerLabel_NamesThenYouThenNumbered)
{
    const std::map<qint64, QString> names{{1, u"Ana"_s}};
    struct Case {
        Speaker speaker;
        qint64 index;
        std::optional<QString> language;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {Speaker::me, 0, u"es"_s, u"Tú"_s},
        {Speaker::remote, 0, u"es"_s, u"Otros"_s},
        {Speaker::unknown, 0, u"es"_s, std::nullopt},
        {Speaker::unknown, 1, u"es"_s, u"Ana"_s},
        {Speaker::unknown, 2, u"es"_s, u"Hablante 2"_s},
        {Speaker::unknown, 2, std::nullopt, u"Speaker 2"_s},
        {Speaker::unknown, 3, u"de"_s, u"Du"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Segment segment;
        segment.speaker = c.speaker;
        segment.speakerIndex = c.index;
        EXPECT_EQ(speakerLabel(segment, names, 3, c.language), c.expected);
    }
}

TEST(MeetingExportTextTest, InsightSections_NoneWithoutInsightsEvenWithATranslation)
{
    MeetingExportSnapshot meeting;
    MeetingTranslation translation;
    translation.keyIdeas = {u"Idea"_s};
    EXPECT_TRUE(insightSections(meeting, &translation).empty());

    meeting.insights = MeetingExportSnapshot::Insights{{}, {}, {u"Stored idea"_s}, {}, {u"Book"_s}};
    EXPECT_EQ(insightSections(meeting, nullptr),
              (std::vector<InsightSection>{{u"Key ideas"_s, {u"Stored idea"_s}},
                                           {u"Resources mentioned"_s, {u"Book"_s}}}));
    // The translation's lists replace the stored ones, even where they are empty.
    EXPECT_EQ(insightSections(meeting, &translation), (std::vector<InsightSection>{{u"Key ideas"_s, {u"Idea"_s}}}));
}

/// Segments of the given speakers (index, or 0 for an unknown one) at the given times.
std::vector<Segment> segmentsAt(const std::vector<std::tuple<qint64, double, QString, QString>>& lines)
{
    std::vector<Segment> segments;
    for (const auto& [index, start, text, translated] : lines) {
        Segment segment;
        segment.id = QUuid::createUuid();
        segment.speakerIndex = index;
        segment.startTime = start;
        segment.text = text;
        segment.translatedText = translated;
        segments.push_back(segment);
    }
    return segments;
}

std::vector<TranscriptParagraph> paragraphsOf(const std::vector<Segment>& segments, bool withSecondText)
{
    const std::map<qint64, QString> names{{1, u"Ana"_s}, {2, u"Luis"_s}};
    SecondTextSource second;
    if (withSecondText)
        second = [](const Segment& segment) { return storedTranslation(segment); };
    return transcriptParagraphs(
        segments, [](const Segment& segment) { return segment.text; }, second, names, 0, 90, noLanguage());
}

TEST(MeetingExportTextTest, TranscriptParagraphs_GroupBySpeakerAndSpan)
{
    struct Case {
        const char* name;
        std::vector<Segment> segments;
        bool withSecondText;
        std::vector<TranscriptParagraph> expected;
    };
    const Case cases[] = {
        {"a span split does not repeat the speaker",
         segmentsAt({{1, 0, u"a"_s, {}}, {1, 40, u"b"_s, {}}, {1, 95, u"c"_s, {}}}),
         false,
         {{u"Ana"_s, 0, u"a b"_s, true, std::nullopt}, {u"Ana"_s, 95, u"c"_s, false, std::nullopt}}},
        {"speakers A, B, A",
         segmentsAt({{1, 0, u"a"_s, {}}, {2, 5, u"b"_s, {}}, {1, 10, u"c"_s, {}}}),
         false,
         {{u"Ana"_s, 0, u"a"_s, true, std::nullopt},
          {u"Luis"_s, 5, u"b"_s, true, std::nullopt},
          {u"Ana"_s, 10, u"c"_s, true, std::nullopt}}},
        {"a blank segment neither starts nor extends, and its translation is ignored",
         segmentsAt({{1, 0, u" a "_s, u"x"_s}, {2, 3, u" \n "_s, u"ignored"_s}, {1, 6, u"b"_s, {}}}),
         true,
         {{u"Ana"_s, 0, u"a b"_s, true, u"x"_s}}},
        {"second texts are joined per paragraph, none where no segment has one",
         segmentsAt({{1, 0, u"a"_s, u"x"_s}, {1, 2, u"b"_s, u" y "_s}, {2, 4, u"c"_s, {}}}),
         true,
         {{u"Ana"_s, 0, u"a b"_s, true, u"x y"_s}, {u"Luis"_s, 4, u"c"_s, true, std::nullopt}}},
        {"an unknown speaker has no label to show",
         segmentsAt({{0, 0, u"a"_s, {}}, {0, 100, u"b"_s, {}}}),
         false,
         {{std::nullopt, 0, u"a"_s, false, std::nullopt}, {std::nullopt, 100, u"b"_s, false, std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paragraphsOf(c.segments, c.withSecondText), c.expected);
    }
}

TEST(MeetingExportTextTest, Snapshot_CopiesTheMeetingInPrintOrder)
{
    const auto meeting = deliverablesMeeting();
    const auto snapshot = MeetingExportSnapshot::fromMeeting(*meeting);
    ASSERT_TRUE(snapshot.minutes);
    ASSERT_EQ(snapshot.minutes->topics.size(), 3u);
    EXPECT_EQ(snapshot.minutes->topics.front().title, u"Budget"_s);
    ASSERT_EQ(snapshot.followUps.size(), 2u);
    EXPECT_EQ(snapshot.followUps.front().text, u"Next review"_s);
    // Two timeline entries by time; the early explained moment goes to the first, the automatic one nowhere.
    ASSERT_EQ(snapshot.chapters.size(), 2u);
    EXPECT_EQ(snapshot.chapters[0].entry.label, u"Opening"_s);
    ASSERT_EQ(snapshot.chapters[0].groups.size(), 1u);
    EXPECT_TRUE(snapshot.chapters[0].groups[0].front().hasExplanation);
    EXPECT_EQ(snapshot.chapters[1].groups.size(), 2u);
    EXPECT_EQ(snapshot.markedMoments.size(), 3u);
    EXPECT_EQ(snapshot.segments.front().text, u"Welcome everyone."_s);
    EXPECT_EQ(snapshot.minutesLanguage, u"en"_s);
}

} // namespace
} // namespace tessaro::testing
