#include "meetings/MeetingHeaderTexts.h"
#include "store/Meeting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QLocale english(QLocale::English, QLocale::UnitedStates);

std::shared_ptr<CalendarEventRef> event(QStringList attendees, std::optional<QString> platform)
{
    return std::make_shared<CalendarEventRef>(QUuid::createUuid(), u"event-1"_s, std::nullopt, std::move(attendees),
                                              std::move(platform));
}

TEST(MeetingHeaderTextsTest, ModeAndPlatform_FromTheMeetingAndItsEvent)
{
    struct Case {
        const char* name;
        MeetingMode mode;
        std::optional<QString> platform;
        QString modeText, modeSymbol, platformText;
    };
    const Case cases[] = {
        {"in person, no event", MeetingMode::inPerson, std::nullopt, u"In person"_s, u"person.2"_s, QString()},
        {"call on Zoom", MeetingMode::videoCall, u"zoom"_s, u"Video call"_s, u"video"_s, u"Zoom"_s},
        {"call on Google Meet", MeetingMode::videoCall, u"googleMeet"_s, u"Video call"_s, u"video"_s, u"Google Meet"_s},
        {"call on Teams", MeetingMode::videoCall, u"teams"_s, u"Video call"_s, u"video"_s, u"Microsoft Teams"_s},
        {"other platform", MeetingMode::videoCall, u"other"_s, u"Video call"_s, u"video"_s, u"Video call"_s},
        {"unknown platform", MeetingMode::videoCall, u"webex"_s, u"Video call"_s, u"video"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Meeting meeting;
        meeting.mode = c.mode;
        if (c.platform)
            meeting.calendarRef.set(event({}, c.platform));
        const MeetingHeaderTexts texts = meetingHeaderTexts(meeting, 0, english);
        EXPECT_EQ(texts.modeText, c.modeText);
        EXPECT_EQ(texts.modeSymbol, c.modeSymbol);
        EXPECT_EQ(texts.platformText, c.platformText);
    }
}

TEST(MeetingHeaderTextsTest, StartDurationLanguageModelAndHiddenItems)
{
    // Given a meeting that has not ended, with a language the user chose and nothing generated
    Meeting meeting;
    meeting.startedAt = QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::LocalTime);
    meeting.language = u"es"_s;
    MeetingHeaderTexts texts = meetingHeaderTexts(meeting, 0, english);
    EXPECT_EQ(texts.startText, u"2 March 2026, 9:30 AM"_s);
    EXPECT_TRUE(texts.durationText.isEmpty());
    EXPECT_TRUE(texts.detectedLanguageText.isEmpty());
    EXPECT_TRUE(texts.aiModelText.isEmpty());
    EXPECT_TRUE(texts.redactionText.isEmpty());

    // When it ended after 61 minutes, its language was detected, a summary exists and items were hidden
    meeting.endedAt = meeting.startedAt.addSecs(61 * 60 + 5);
    meeting.languageSourceRaw = u"detected"_s;
    meeting.summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Done."_s, QStringList(), false));
    texts = meetingHeaderTexts(meeting, 3, english);

    // Then each item shows
    EXPECT_EQ(texts.durationText, u"1:01:05"_s);
    EXPECT_EQ(texts.detectedLanguageText, u"Detected language: Spanish"_s);
    EXPECT_EQ(texts.aiModelText, u"Processed on device"_s);
    EXPECT_EQ(texts.aiModelSymbol, u"cpu"_s);
    EXPECT_EQ(texts.redactionText, u"3 sensitive data items hidden"_s);

    // And a stored cloud model names it
    meeting.aiModelRaw = u"mixed"_s;
    texts = meetingHeaderTexts(meeting, 0, english);
    EXPECT_EQ(texts.aiModelSymbol, u"arrow.triangle.merge"_s);
    EXPECT_EQ(texts.aiModelText, displayName(AIProcessingModel::mixed));
}

TEST(MeetingHeaderTextsTest, Participants_FromMinutesElseEventAttendees)
{
    struct Case {
        const char* name;
        std::optional<QStringList> participants;
        std::optional<QStringList> attendees;
        std::optional<QString> line;
    };
    const Case cases[] = {
        {"neither", std::nullopt, std::nullopt, std::nullopt},
        {"minutes participants", QStringList{u"Ana"_s, u"Luis"_s}, QStringList{u"x@y.z"_s}, u"Ana · Luis"_s},
        {"empty participants fall back to attendees", QStringList(), QStringList{u"ana@x.org"_s, u"bo@x.org"_s},
         u"ana@x.org · bo@x.org"_s},
        {"empty participants, no event", QStringList(), std::nullopt, std::nullopt},
        {"event without attendees", std::nullopt, QStringList(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Meeting meeting;
        if (c.participants) {
            auto minutes = std::make_shared<Minutes>();
            minutes->participants = *c.participants;
            meeting.minutes.set(minutes);
        }
        if (c.attendees)
            meeting.calendarRef.set(event(*c.attendees, std::nullopt));
        EXPECT_EQ(meetingParticipantsLine(meeting), c.line);
        EXPECT_EQ(meetingHeaderTexts(meeting, 0, english).participantsText, c.line.value_or(QString()));
    }
}

} // namespace
} // namespace tessaro
