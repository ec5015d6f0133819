#include "meetings/view/TimelineTabModel.h"

#include "meetings/view/MeetingPlayback.h"
#include "meetingviews/tests/doubles/RecordingPlaybackEngine.h"
#include "meetings/testing/FixtureStore.h"
#include "store/Meeting.h"
#include "store/ModelContainerStore.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class TimelineTabModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.isOpen()) << fixture.error().toStdString();
        store = &fixture.store();
        fileStore = &fixture.fileStore();
        meeting = std::make_shared<Meeting>();
        meeting->status = MeetingStatus::ready;
        store->context().insert(meeting);
        meeting->setSpeakerNames({{2, u"Ana"_s}});
        meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
            QUuid::createUuid(), u"Let's start."_s, 0, 8, Speaker::unknown, 2, false));
        meeting->timelineStorage.append(std::make_shared<TimelineEntry>(
            QUuid::createUuid(), 60, u"Hiring plan"_s, std::nullopt, TimelineEntryKind::decision));
        meeting->timelineStorage.append(std::make_shared<TimelineEntry>(
            QUuid::createUuid(), 9.5, u"Budget"_s, u"Numbers for Q3"_s, TimelineEntryKind::topic));
        marker(5, MarkerSource::mac);
        marker(60, MarkerSource::mac);
        marker(70, MarkerSource::autoWatch);
        ASSERT_TRUE(store->save().has_value());
        playback = std::make_unique<MeetingPlayback>(
            meeting, store->context(), *fileStore,
            [] { return std::make_unique<RecordingPlaybackEngine>(std::make_shared<RecordingPlaybackEngine::Log>()); });
    }

    void marker(double offset, MarkerSource source)
    {
        meeting->markersStorage.append(std::make_shared<MeetingMarker>(
            QUuid::createUuid(), MarkerKind::task, offset, std::nullopt, source, QDateTime::currentDateTimeUtc()));
    }

    QVariant value(const TimelineTabModel& model, int row, const char* role)
    {
        return model.data(model.index(row), model.roleNames().key(role));
    }

    testing::FixtureStore fixture;
    ModelContainerStore* store = nullptr;
    const FileStore* fileStore = nullptr;
    std::shared_ptr<Meeting> meeting;
    std::unique_ptr<MeetingPlayback> playback;
};

TEST_F(TimelineTabModelTest, Rows_NoticeThenChaptersWithTheirMomentsWithoutAutomaticOnes)
{
    // Given: the recording is not on this computer
    TimelineTabModel model(meeting, store->context(), *playback);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    // Then
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(value(model, 0, "rowType"), u"notice"_s);
    EXPECT_EQ(value(model, 0, "label"), u"The audio of this meeting is not on this device."_s);
    EXPECT_EQ(value(model, 1, "rowType"), u"entry"_s);
    EXPECT_EQ(value(model, 1, "label"), u"Budget"_s);
    EXPECT_EQ(value(model, 1, "detail"), u"Numbers for Q3"_s);
    EXPECT_EQ(value(model, 1, "symbol"), u"text.bubble"_s);
    EXPECT_EQ(value(model, 1, "timeText"), u"00:09"_s);
    EXPECT_EQ(value(model, 1, "speakerName"), u"Ana"_s);
    EXPECT_EQ(value(model, 1, "playable"), false);
    EXPECT_EQ(value(model, 2, "rowType"), u"moment"_s);
    EXPECT_EQ(value(model, 2, "offsetSeconds").toDouble(), 5);
    EXPECT_EQ(value(model, 3, "label"), u"Hiring plan"_s);
    EXPECT_EQ(value(model, 3, "symbol"), u"checkmark.seal"_s);
    EXPECT_EQ(value(model, 3, "speakerName"), QString());
    EXPECT_EQ(value(model, 4, "rowType"), u"moment"_s);
    EXPECT_EQ(value(model, 4, "offsetSeconds").toDouble(), 60);
}

} // namespace
} // namespace tessaro
