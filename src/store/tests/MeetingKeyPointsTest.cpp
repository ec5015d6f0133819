#include "store/MeetingChapters.h"
#include "store/MeetingKeyPoints.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

std::shared_ptr<Meeting> newMeeting(MeetingStatus status = MeetingStatus::ready)
{
    return std::make_shared<Meeting>(QUuid::createUuid(), u"Weekly"_s, QDateTime::currentDateTimeUtc(), std::nullopt,
                                     MeetingMode::inPerson, status, std::nullopt, std::nullopt, std::nullopt, false);
}

std::shared_ptr<MeetingMarker> addMarker(Meeting& meeting, double offset, const QString& kindRaw = u"task"_s,
                                         const QString& source = u"mac"_s)
{
    auto marker = std::make_shared<MeetingMarker>();
    marker->offsetSeconds = offset;
    marker->kindRaw = kindRaw;
    marker->source = source;
    meeting.markersStorage.append(marker);
    return marker;
}

void addEntry(Meeting& meeting, double offset)
{
    meeting.timelineStorage.append(std::make_shared<TimelineEntry>(QUuid::createUuid(), offset,
                                                                   u"at %1"_s.arg(offset), std::nullopt,
                                                                   TimelineEntryKind::topic));
}

std::vector<double> offsets(const std::vector<std::shared_ptr<MeetingMarker>>& markers)
{
    std::vector<double> result;
    for (const auto& marker : markers)
        result.push_back(marker->offsetSeconds);
    return result;
}

TEST(MeetingKeyPoints_Build, GathersDecisionsPendingTasksAndInsights)
{
    // Given
    auto meeting = newMeeting();
    meeting->decisionsStorage.append(std::make_shared<Decision>(QUuid::createUuid(), u"Ship"_s, std::nullopt,
                                                                std::nullopt));
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Done"_s, std::nullopt,
                                                                    std::nullopt, Priority::low, true));
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Open"_s, std::nullopt,
                                                                    std::nullopt, Priority::low, false));
    meeting->insights.set(std::make_shared<MeetingInsights>(QUuid::createUuid(), QStringList{u"Q"_s}, QStringList{},
                                                            QStringList{}, QStringList{u"Idea"_s},
                                                            QStringList{u"Apply"_s}, QStringList{u"Book"_s}, false));

    // When
    const MeetingKeyPoints points(*meeting);

    // Then
    ASSERT_EQ(points.decisions.size(), 1u);
    ASSERT_EQ(points.pendingTasks.size(), 1u);
    EXPECT_EQ(points.pendingTasks.front()->text, u"Open"_s);
    EXPECT_EQ(points.openQuestions, QStringList{u"Q"_s});
    EXPECT_EQ(points.keyIdeas, QStringList{u"Idea"_s});
    EXPECT_EQ(points.toApply, QStringList{u"Apply"_s});
    EXPECT_EQ(points.resources, QStringList{u"Book"_s});
    EXPECT_FALSE(points.isEmpty());
}

TEST(MeetingKeyPoints_Build, IsEmptyWithOnlyDoneTasksAndMinorAutomaticMoments)
{
    // Given
    auto meeting = newMeeting();
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Done"_s, std::nullopt,
                                                                    std::nullopt, Priority::low, true));
    addMarker(*meeting, 4, u"question"_s, u"autoWatch"_s);

    // Then
    EXPECT_TRUE(MeetingKeyPoints(*meeting).isEmpty());
}

TEST(MeetingKeyPoints_MarkedMoments, KeepsMarkedAndImportantAutomaticMomentsByTime)
{
    // Given
    auto meeting = newMeeting();
    addMarker(*meeting, 30, u"task"_s);
    addMarker(*meeting, 12, u"important"_s, u"autoWatch"_s);
    addMarker(*meeting, 5, u"question"_s, u"autoWatch"_s);
    addMarker(*meeting, 40, u"Important"_s, u"autoWatch"_s);
    addMarker(*meeting, 50, u"bookmark"_s, u"mac"_s);
    addMarker(*meeting, 60, u"task"_s, u"autowatch"_s);

    // When
    const MeetingKeyPoints points(*meeting);

    // Then: "autowatch" in other letter case is somebody's marker
    EXPECT_EQ(offsets(points.markedMoments), (std::vector<double>{12, 30, 50, 60}));
}

struct AvailabilityCase {
    const char* name;
    QString tldr;
    QStringList bullets;
    MeetingStatus status;
    bool available;
};

class MeetingKeyPoints_IsAvailable : public ::testing::TestWithParam<AvailabilityCase> {};

TEST_P(MeetingKeyPoints_IsAvailable, NeedsSummaryContentOutsideProcessing)
{
    // Given
    auto meeting = newMeeting(GetParam().status);
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), GetParam().tldr, GetParam().bullets, false));
    addMarker(*meeting, 3);

    // Then
    EXPECT_EQ(MeetingKeyPoints::isAvailable(*meeting), GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingKeyPoints_IsAvailable,
    ::testing::Values(AvailabilityCase{"BlankSummary", u"  "_s, {u" "_s, u""_s}, MeetingStatus::ready, false},
                      AvailabilityCase{"OneBullet", u"  "_s, {u" "_s, u"Go"_s}, MeetingStatus::ready, true},
                      AvailabilityCase{"FailedKeepsSummary", u"Gist"_s, {}, MeetingStatus::failed, true},
                      AvailabilityCase{"Transcribing", u"Gist"_s, {}, MeetingStatus::processingTranscription, false},
                      AvailabilityCase{"Summarising", u"Gist"_s, {}, MeetingStatus::processingAI, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeetingChapters_Chapters, SplitMarkersAtEntryTimes)
{
    // Given
    auto meeting = newMeeting();
    addEntry(*meeting, 60);
    addEntry(*meeting, 0);
    for (double offset : {400.0, 10.0, 60.0, 59.9})
        addMarker(*meeting, offset);
    addMarker(*meeting, 70, u"important"_s, u"autoWatch"_s);
    addMarker(*meeting, std::numeric_limits<double>::quiet_NaN());

    // When
    const auto chapters = MeetingChapters::chapters(*meeting);

    // Then
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].entry->offsetSeconds, 0);
    EXPECT_EQ(offsets(chapters[0].markers), (std::vector<double>{10, 59.9}));
    EXPECT_EQ(chapters[1].entry->offsetSeconds, 60);
    EXPECT_EQ(offsets(chapters[1].markers), (std::vector<double>{60, 400}));
}

TEST(MeetingChapters_Chapters, SingleEntryTakesEveryMarker)
{
    auto meeting = newMeeting();
    addEntry(*meeting, 120);
    addMarker(*meeting, 5);
    addMarker(*meeting, 500);

    const auto chapters = MeetingChapters::chapters(*meeting);

    ASSERT_EQ(chapters.size(), 1u);
    EXPECT_EQ(offsets(chapters[0].markers), (std::vector<double>{5, 500}));
}

TEST(MeetingChapters_Chapters, EqualEntryTimesLeaveTheFirstEmpty)
{
    auto meeting = newMeeting();
    addEntry(*meeting, 10);
    addEntry(*meeting, 10);
    addMarker(*meeting, 15);

    const auto chapters = MeetingChapters::chapters(*meeting);

    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_TRUE(chapters[0].markers.empty());
    EXPECT_EQ(offsets(chapters[1].markers), (std::vector<double>{15}));
}

TEST(MeetingChapters_Chapters, NoEntriesNoChapters)
{
    auto meeting = newMeeting();
    addMarker(*meeting, 5);
    EXPECT_TRUE(MeetingChapters::chapters(*meeting).empty());
}

} // namespace
} // namespace tessaro
