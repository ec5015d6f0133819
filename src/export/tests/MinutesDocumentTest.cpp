#include "export/MinutesExport.h"
#include "export/internal/LanguageNames.h"
#include "export/tests/ExportFixtures.h"

#include "store/Meeting.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

class MinutesDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(usEnglish()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    static std::shared_ptr<Meeting> bareMeeting(std::optional<QDateTime> end = std::nullopt)
    {
        const QDateTime start(QDate(2026, 3, 4), QTime(9, 0), QTimeZone::utc());
        return std::make_shared<Meeting>(QUuid::createUuid(), u"Bare"_s, start, end, MeetingMode::inPerson,
                                         MeetingStatus::ready, std::nullopt, std::nullopt, std::nullopt, false);
    }
};

TEST_F(MinutesDocumentTest, FromMeeting_CopiesEveryPartOfTheStoredMeeting)
{
    // Given the fixture meeting
    const auto meeting = fixtureMeeting();

    // When its document is built with the transcript
    const auto document = MinutesDocument::fromMeeting(*meeting, true);

    // Then each field comes from its record
    EXPECT_EQ(document.title, u"Q3 plan & budget"_s);
    EXPECT_EQ(document.date, meeting->startedAt);
    EXPECT_EQ(document.durationSec, 3900);
    EXPECT_EQ(document.participants, (QStringList{u"Ana"_s, u"Luis"_s}));
    EXPECT_EQ(document.summary, u"We agreed the Q3 plan."_s);
    EXPECT_EQ(document.summaryBullets, (QStringList{u"Budget approved"_s, u"Launch in July"_s}));
    EXPECT_EQ(document.sections, (std::vector<MinutesDocument::Section>{{u"Budget"_s, {u"120k"_s}},
                                                                        {u"Launch"_s, {u"July 1"_s, u"Press <draft>"_s}}}));
    EXPECT_EQ(document.minutesMarkdown, std::nullopt);
    EXPECT_EQ(document.decisions, QStringList{u"Ship in July"_s});
    ASSERT_EQ(document.actions.size(), 2u);
    EXPECT_EQ(document.actions[0].text, u"Send the offer"_s);
    EXPECT_EQ(document.actions[0].assignee, u"Ana"_s);
    EXPECT_TRUE(document.actions[0].dueDate.has_value());
    EXPECT_FALSE(document.actions[0].done);
    EXPECT_TRUE(document.actions[1].done);
    EXPECT_EQ(document.notes, u"Book the room.\n\nAsk IT."_s);
    EXPECT_EQ(document.transcript, u"[00:02] You: Let's start.\n[01:05] Ana: The budget is fine."_s);
    EXPECT_EQ(document.translatedTranscript, u"[00:02] You: Empecemos."_s);
    EXPECT_EQ(document.translatedTranscriptTitle, u"Transcript translated to Spanish"_s);
}

TEST_F(MinutesDocumentTest, FromMeeting_WithoutTranscriptLeavesBothTranscriptsOut)
{
    const auto document = MinutesDocument::fromMeeting(*fixtureMeeting(), false);
    EXPECT_EQ(document.transcript, std::nullopt);
    EXPECT_EQ(document.translatedTranscript, std::nullopt);
    EXPECT_EQ(document.translatedTranscriptTitle, std::nullopt);
}

TEST_F(MinutesDocumentTest, FromMeeting_BlankTranslationsGiveNoTranslatedTranscriptButTheEmptyTranscriptStays)
{
    // Given a translation language and segments whose texts and translations are all blank
    auto meeting = bareMeeting();
    meeting->transcriptTranslationLanguage = u"fr"_s;
    auto segment = std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"  "_s, 1, 2, Speaker::me, 0, false);
    segment->translatedText = u" \n"_s;
    meeting->segmentsStorage.append(segment);

    // When the document is built with the transcript
    const auto document = MinutesDocument::fromMeeting(*meeting, true);

    // Then the transcript is present and empty, the translation and its title absent
    EXPECT_EQ(document.transcript, QString());
    EXPECT_EQ(document.translatedTranscript, std::nullopt);
    EXPECT_EQ(document.translatedTranscriptTitle, std::nullopt);
}

TEST_F(MinutesDocumentTest, FromMeeting_DecisionsFallBackToTheMinutesOnlyWhenEveryStatementIsEmpty)
{
    // Given decisions whose statements are empty, and minutes with decision texts
    auto meeting = bareMeeting();
    meeting->minutes.set(std::make_shared<Minutes>(QUuid::createUuid(), QString(), QStringList{},
                                                   QStringList{u"From minutes"_s}, std::nullopt));
    meeting->decisionsStorage.append(
        std::make_shared<Decision>(QUuid::createUuid(), QString(), std::nullopt, std::nullopt));

    // Then the minutes' texts are used
    EXPECT_EQ(MinutesDocument::fromMeeting(*meeting, false).decisions, QStringList{u"From minutes"_s});

    // And a statement of spaces counts as a decision, so the minutes' texts are left out
    meeting->decisionsStorage.append(
        std::make_shared<Decision>(QUuid::createUuid(), u"  "_s, std::nullopt, std::nullopt));
    EXPECT_EQ(MinutesDocument::fromMeeting(*meeting, false).decisions, QStringList{u"  "_s});
}

TEST_F(MinutesDocumentTest, FromMeeting_ParticipantsFallBackToTheCalendarAttendees)
{
    // Given a meeting without minutes and without a calendar link: no participants
    auto meeting = bareMeeting();
    EXPECT_TRUE(MinutesDocument::fromMeeting(*meeting, false).participants.isEmpty());

    // When it has a calendar link and minutes with an empty list
    meeting->calendarRef.set(std::make_shared<CalendarEventRef>(QUuid::createUuid(), u"event"_s, std::nullopt,
                                                                QStringList{u"Marta"_s}, std::nullopt));
    meeting->minutes.set(std::make_shared<Minutes>(QUuid::createUuid(), QString(), QStringList{}, QStringList{},
                                                   std::nullopt));

    // Then the attendees are the participants
    EXPECT_EQ(MinutesDocument::fromMeeting(*meeting, false).participants, QStringList{u"Marta"_s});
}

TEST_F(MinutesDocumentTest, FromMeeting_TopicsOfEqualOrderKeepTheirStoredOrder)
{
    auto meeting = bareMeeting();
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), QString(), QStringList{}, QStringList{},
                                             std::nullopt);
    minutes->topicsStorage.assign({std::make_shared<Topic>(QUuid::createUuid(), u"B"_s, QStringList{}, 1),
                                   std::make_shared<Topic>(QUuid::createUuid(), u"A"_s, QStringList{}, 0),
                                   std::make_shared<Topic>(QUuid::createUuid(), u"C"_s, QStringList{}, 1)});
    meeting->minutes.set(minutes);

    QStringList titles;
    for (const auto& section : MinutesDocument::fromMeeting(*meeting, false).sections)
        titles << section.title;
    EXPECT_EQ(titles, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
}

TEST_F(MinutesDocumentTest, Labels_InEnglishAreTheTenTexts)
{
    const auto labels = MinutesExportLabels::current();
    const auto expected = englishLabels();
    EXPECT_EQ((QStringList{labels.date, labels.duration, labels.participants, labels.summary, labels.minutes,
                           labels.decisions, labels.actionItems, labels.notes, labels.transcript, labels.due}),
              (QStringList{expected.date, expected.duration, expected.participants, expected.summary,
                           expected.minutes, expected.decisions, expected.actionItems, expected.notes,
                           expected.transcript, expected.due}));
}

struct LanguageCase {
    const char* name;
    QString identifier;
    QLocale locale;
    QString expected;
};

class LanguageDisplayNameTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageDisplayNameTest, LanguageDisplayName_NamesTheShortestFormInTheLocale)
{
    EXPECT_EQ(languageDisplayName(GetParam().identifier, GetParam().locale), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageDisplayNameTest,
    ::testing::Values(LanguageCase{"Code", u"es"_s, usEnglish(), u"Spanish"_s},
                      LanguageCase{"LikelyRegionDropped", u"es-ES"_s, usEnglish(), u"Spanish"_s},
                      LanguageCase{"UnderscoreForm", u"de_DE"_s, usEnglish(), u"German"_s},
                      LanguageCase{"DialectKept", u"pt-PT"_s, usEnglish(), u"European Portuguese"_s},
                      LanguageCase{"InTheInterfaceLanguage", u"es"_s, QLocale(QLocale::Spanish, QLocale::Spain),
                                   u"español"_s},
                      LanguageCase{"UnknownCodeItself", u"zz"_s, usEnglish(), u"zz"_s},
                      LanguageCase{"NoLanguageAtAll", u"--"_s, usEnglish(), u"--"_s}),
    [](const auto& info) { return std::string(info.param.name); });

struct DurationCase {
    const char* name;
    std::optional<double> seconds; // none: still recording
    std::optional<qint64> expected;
};

class MinutesDocumentDurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(MinutesDocumentDurationTest, FromMeeting_RoundsTheLengthToWholeSecondsHalvesUp)
{
    const QDateTime start(QDate(2026, 3, 4), QTime(9, 0), QTimeZone::utc());
    std::optional<QDateTime> end;
    if (GetParam().seconds)
        end = start.addMSecs(qint64(*GetParam().seconds * 1000));
    Meeting meeting(QUuid::createUuid(), u"M"_s, start, end, MeetingMode::inPerson, MeetingStatus::ready,
                    std::nullopt, std::nullopt, std::nullopt, false);
    EXPECT_EQ(MinutesDocument::fromMeeting(meeting, false).durationSec, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lengths, MinutesDocumentDurationTest,
                         ::testing::Values(DurationCase{"StillRecording", std::nullopt, std::nullopt},
                                           DurationCase{"HalfUp", 59.5, 60}, DurationCase{"BelowHalf", 59.4, 59},
                                           DurationCase{"Zero", 0.0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FileNameCase {
    const char* name;
    QString title;
    QDateTime date;
    QString expected;
};

class MinutesDocumentFileNameTest : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(MinutesDocumentFileNameTest, FileBaseName_ReplacesReservedCharactersAndUsesTheUtcDate)
{
    MinutesDocument document;
    document.title = GetParam().title;
    document.date = GetParam().date;
    EXPECT_EQ(document.fileBaseName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, MinutesDocumentFileNameTest,
    ::testing::Values(
        FileNameCase{"SlashAndColon", u"Q3: plan/review"_s, QDateTime(QDate(2026, 3, 4), QTime(10, 0), QTimeZone::utc()),
                     u"Q3- plan-review \u2014 2026-03-04"_s},
        FileNameCase{"EveryReservedCharacter", u"a/b\\c?d%e*f|g\"h<i>j:k"_s,
                     QDateTime(QDate(2026, 3, 4), QTime(10, 0), QTimeZone::utc()),
                     u"a-b-c-d-e-f-g-h-i-j-k \u2014 2026-03-04"_s},
        FileNameCase{"ConsecutiveKeepEachDash", u"::"_s, QDateTime(QDate(2026, 3, 4), QTime(10, 0), QTimeZone::utc()),
                     u"-- \u2014 2026-03-04"_s},
        FileNameCase{"LateEveningWestOfUtcTakesTheUtcDate", u"Late"_s,
                     QDateTime(QDate(2026, 3, 3), QTime(23, 30), QTimeZone("America/New_York")),
                     u"Late \u2014 2026-03-04"_s}),
    [](const auto& info) { return std::string(info.param.name); });

struct DurationTextCase {
    const char* name;
    qint64 seconds;
    QString expected;
};

class DurationTextTest : public ::testing::TestWithParam<DurationTextCase> {};

TEST_P(DurationTextTest, DurationText_ShowsHoursAndMinutesRoundedToTheMinute)
{
    EXPECT_EQ(MinutesExport::durationText(GetParam().seconds), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DurationTextTest,
                         ::testing::Values(DurationTextCase{"HourAndMinutes", 3900, u"1 hr, 5 min"_s},
                                           DurationTextCase{"SecondsOnlyRoundUp", 45, u"1 min"_s},
                                           DurationTextCase{"FewSecondsRoundDown", 29, u"0 min"_s},
                                           DurationTextCase{"WholeHourHidesMinutes", 3600, u"1 hr"_s},
                                           DurationTextCase{"RoundingReachesTheHour", 3570, u"1 hr"_s},
                                           DurationTextCase{"HalfMinuteUp", 90, u"2 min"_s},
                                           DurationTextCase{"ManyHours", 3 * 3600 + 59, u"3 hr, 1 min"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ActionLineCase {
    const char* name;
    MinutesDocument::Action action;
    QString expected;
};

class ActionLineTest : public ::testing::TestWithParam<ActionLineCase> {};

TEST_P(ActionLineTest, ActionLine_AddsAssigneeAndAbbreviatedDueDate)
{
    const TimeZoneGuard zone("Europe/Madrid");
    EXPECT_EQ(MinutesExport::actionLine(GetParam().action, englishLabels(), usEnglish()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionLineTest,
    ::testing::Values(
        ActionLineCase{"Everything",
                       {u"Send the offer"_s, u"Ana"_s, QDateTime(QDate(2026, 1, 5), QTime(12, 0), QTimeZone::utc()), false},
                       u"Send the offer \u2014 Ana (due Jan 5, 2026)"_s},
        ActionLineCase{"TextAlone", {u"Call"_s, std::nullopt, std::nullopt, true}, u"Call"_s},
        ActionLineCase{"EmptyAssigneeAddsNothing", {u"Call"_s, QString(), std::nullopt, false}, u"Call"_s},
        ActionLineCase{"AssigneeNotTrimmed", {u"Call"_s, u" Luis "_s, std::nullopt, false}, u"Call \u2014  Luis "_s},
        ActionLineCase{"DueDateInLocalTime",
                       {u"Pay"_s, std::nullopt, QDateTime(QDate(2026, 1, 5), QTime(23, 30), QTimeZone::utc()), false},
                       u"Pay (due Jan 6, 2026)"_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
