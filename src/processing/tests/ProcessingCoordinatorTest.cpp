#include "processing/tests/doubles/ProcessingHarness.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(ProcessingCoordinator, ARecordedMeetingBecomesReadyWithItsTranscript)
{
    ProcessingHarness harness;
    harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    auto meeting = harness.addRecordedMeeting();
    harness.coordinator().process(meeting->id);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_EQ(meeting->segments().size(), 4u);
}

} // namespace
} // namespace tessaro
