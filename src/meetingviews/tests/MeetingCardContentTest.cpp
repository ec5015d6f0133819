#include "meetingviews/MeetingCardContent.h"

#include "store/Meeting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);

/// A meeting of 5 March 2026 at 10:30 local time.
MeetingCardContent content(MeetingStatus status, std::optional<double> duration = 3900)
{
    MeetingCardContent card;
    card.title = u"Budget review"_s;
    card.startedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 30));
    card.duration = duration;
    card.status = status;
    return card;
}

TEST(MeetingCardContent, MeetingCardContent_AccessibilitySummary_ReadsEveryFact)
{
    // Given a 65-minute meeting being transcribed at 40 % with three moments
    MeetingCardContent card = content(MeetingStatus::processingTranscription);
    card.processingFraction = 0.4;
    card.markerCount = 3;
    // Then the summary reads the details, the status with its percentage and the moments
    EXPECT_EQ(card.accessibilitySummary(english), u"March 5, 10:30 AM, 1 hour, 5 minutes. Transcribing, 40%. 3 moments"_s);
    EXPECT_EQ(card.metaParts(english), (QStringList{u"Mar 5"_s, u"10:30 AM"_s, u"1 hr, 5 min"_s}));
}

TEST(MeetingCardContent, MeetingCardContent_AccessibilitySummary_WithoutTagOrMomentsIsOneSentence)
{
    // Given a finished meeting with its minutes and no moments
    const MeetingCardContent card = content(MeetingStatus::ready);
    // Then only the details are read, with no closing punctuation
    EXPECT_EQ(card.accessibilitySummary(english), u"March 5, 10:30 AM, 1 hour, 5 minutes"_s);
}

struct FractionCase {
    const char* name;
    MeetingStatus status;
    std::optional<double> fraction;
    std::optional<double> shown;
    std::optional<QString> percent;
};

class MeetingCardFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(MeetingCardFraction, MeetingCardContent_DisplayedFraction_ClampsWhileProcessing)
{
    const FractionCase& row = GetParam();
    MeetingCardContent card = content(row.status);
    card.processingFraction = row.fraction;
    EXPECT_EQ(card.displayedFraction(), row.shown);
    EXPECT_EQ(card.percentText(english), row.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, MeetingCardFraction,
    ::testing::Values(
        FractionCase{"aboveOneIsWhole", MeetingStatus::processingAI, 1.7, 1.0, u"100%"_s},
        FractionCase{"belowZeroIsNothing", MeetingStatus::processingAI, -0.2, 0.0, u"0%"_s},
        FractionCase{"transcribingRounds", MeetingStatus::processingTranscription, 0.404, 0.404, u"40%"_s},
        FractionCase{"readyShowsNone", MeetingStatus::ready, 0.5, std::nullopt, std::nullopt},
        FractionCase{"absentShowsNone", MeetingStatus::processingAI, std::nullopt, std::nullopt, std::nullopt},
        FractionCase{"notANumberShowsNone", MeetingStatus::processingAI, std::numeric_limits<double>::quiet_NaN(),
                     std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<FractionCase>& info) { return std::string(info.param.name); });

struct MetaCase {
    const char* name;
    std::optional<double> duration;
    std::optional<QString> device;
    QStringList parts;
};

class MeetingCardMeta : public ::testing::TestWithParam<MetaCase> {};

TEST_P(MeetingCardMeta, MeetingCardContent_MetaParts_LeaveOutWhatIsMissing)
{
    const MetaCase& row = GetParam();
    MeetingCardContent card = content(MeetingStatus::ready, row.duration);
    card.sourceDeviceName = row.device;
    EXPECT_EQ(card.metaParts(english), row.parts);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, MeetingCardMeta,
    ::testing::Values(
        MetaCase{"noDuration", std::nullopt, std::nullopt, {u"Mar 5"_s, u"10:30 AM"_s}},
        MetaCase{"zeroDuration", 0.0, std::nullopt, {u"Mar 5"_s, u"10:30 AM"_s}},
        MetaCase{"negativeDuration", -30.0, std::nullopt, {u"Mar 5"_s, u"10:30 AM"_s}},
        MetaCase{"emptyDeviceLeftOut", 600.0, u""_s, {u"Mar 5"_s, u"10:30 AM"_s, u"10 min"_s}},
        MetaCase{"deviceLast", 600.0, u"Studio laptop"_s, {u"Mar 5"_s, u"10:30 AM"_s, u"10 min"_s, u"Studio laptop"_s}}),
    [](const ::testing::TestParamInfo<MetaCase>& info) { return std::string(info.param.name); });

struct DurationCase {
    const char* name;
    double seconds;
    const char* abbreviated;
    const char* wide;
};

class MeetingDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(MeetingDuration, MeetingDurationText_HoursAndMinutes_HideZeroUnits)
{
    const DurationCase& row = GetParam();
    EXPECT_EQ(meetingDurationText(row.seconds, false), QString::fromUtf8(row.abbreviated));
    EXPECT_EQ(meetingDurationText(row.seconds, true), QString::fromUtf8(row.wide));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, MeetingDuration,
    ::testing::Values(DurationCase{"hourAndMinutes", 3900, "1 hr, 5 min", "1 hour, 5 minutes"},
                      DurationCase{"wholeHours", 7200, "2 hr", "2 hours"},
                      DurationCase{"oneMinute", 60, "1 min", "1 minute"},
                      DurationCase{"halfMinuteRoundsDown", 89.4, "1 min", "1 minute"},
                      DurationCase{"underAMinute", 20, "0 min", "0 minutes"}),
    [](const ::testing::TestParamInfo<DurationCase>& info) { return std::string(info.param.name); });

class MeetingCardSnapshot : public ::testing::Test {
protected:
    /// A ready meeting with a transcript line, two markers and two recordings.
    void SetUp() override
    {
        meeting->title = u"Design sync"_s;
        meeting->status = MeetingStatus::ready;
        meeting->startedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 30));
        meeting->endedAt = meeting->startedAt.addSecs(1800);
        meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>());
        meeting->segmentsStorage.items().front()->text = u"Hello everyone"_s;
        meeting->markersStorage.append(std::make_shared<MeetingMarker>());
        meeting->markersStorage.append(std::make_shared<MeetingMarker>());
    }

    std::shared_ptr<Recording> addRecording(const QDateTime& start, const QString& device, bool withTrack)
    {
        auto recording = std::make_shared<Recording>(QUuid::createUuid(), start, std::nullopt, 60, device);
        if (withTrack)
            recording->tracksStorage.append(std::make_shared<AudioTrack>());
        meeting->recordingsStorage.append(recording);
        return recording;
    }

    std::shared_ptr<Meeting> meeting = std::make_shared<Meeting>();
};

TEST_F(MeetingCardSnapshot, MeetingCardContent_Of_CopiesTheMeeting)
{
    // When the snapshot is taken of a ready meeting without a summary
    const MeetingCardContent card = MeetingCardContent::of(*meeting, true);
    // Then it carries the meeting's facts and counts its minutes as pending
    EXPECT_EQ(card.title, u"Design sync"_s);
    EXPECT_EQ(card.duration, 1800.0);
    EXPECT_EQ(card.status, MeetingStatus::ready);
    EXPECT_TRUE(card.isMinutesPending);
    EXPECT_EQ(card.markerCount, 2);
    EXPECT_FALSE(card.processingFraction.has_value());
    EXPECT_FALSE(card.sourceDeviceName.has_value());
}

TEST_F(MeetingCardSnapshot, MeetingCardContent_Of_NamesTheDeviceOnlyWhenTheAudioIsElsewhere)
{
    // Given two recordings starting together, the first recorded on "Office"
    const QDateTime start = meeting->startedAt;
    addRecording(start, u"Office"_s, true);
    addRecording(start, u"Home"_s, true);
    // Then the first one names the device while the audio is not here, and nothing names it when it is
    EXPECT_EQ(MeetingCardContent::of(*meeting, false).sourceDeviceName, u"Office"_s);
    EXPECT_FALSE(MeetingCardContent::of(*meeting, true).sourceDeviceName.has_value());
}

TEST_F(MeetingCardSnapshot, MeetingCardContent_Of_LatestRecordingWithoutTracksNamesNoDevice)
{
    // Given an older recording with tracks and a later one without
    addRecording(meeting->startedAt, u"Office"_s, true);
    addRecording(meeting->startedAt.addSecs(600), u"Home"_s, false);
    // Then no device is named
    EXPECT_FALSE(MeetingCardContent::of(*meeting, false).sourceDeviceName.has_value());
}

TEST_F(MeetingCardSnapshot, MeetingCardContent_Of_FailedWithPendingMinutesStaysFailed)
{
    // Given a failed meeting whose minutes wait for a retry
    meeting->status = MeetingStatus::failed;
    meeting->aiPendingReason = u"model unavailable"_s;
    const MeetingCardContent card = MeetingCardContent::of(*meeting, true);
    // Then it counts as pending, but its tag says it failed
    EXPECT_TRUE(card.isMinutesPending);
    EXPECT_EQ(card.statusTag()->text, u"Failed"_s);
}

TEST_F(MeetingCardSnapshot, MeetingCardContent_Of_WithoutTranscriptNothingIsPending)
{
    // Given a ready meeting whose only line is blank
    meeting->segmentsStorage.items().front()->text = u"  \n"_s;
    const MeetingCardContent card = MeetingCardContent::of(*meeting, true);
    // Then no status label is shown
    EXPECT_FALSE(card.isMinutesPending);
    EXPECT_FALSE(card.statusTag().has_value());
}

} // namespace
} // namespace tessaro
