#include "processing/tests/doubles/ProcessingHarness.h"
#include "processing/tests/doubles/RecordingPanelWindow.h"
#include "processing/view/ProcessingPanelController.h"
#include "speakers/tests/doubles/ManualTicks.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(ProcessingPanelCoordinatorTest, ProcessedMeeting_ComesAndGoesOnThePanel)
{
    // Given a coordinator whose progress reports go to the panel, as the application wires them
    ProcessingHarness harness;
    QSettings defaults;
    defaults.clear();
    ManualTicks ticks;
    RecordingPanelWindow* panel = nullptr;
    std::vector<ProcessingStage> reported;
    ProcessingPanelController controller(
        *harness.store, defaults,
        [&panel](ProcessingPanelController&) {
            auto window = std::make_unique<RecordingPanelWindow>();
            panel = window.get();
            return window;
        },
        [&ticks](std::chrono::milliseconds) -> QCoro::Task<> { co_await ticks.wait(); }, [](const QUuid&) {});
    harness.coordinator().setOnSnapshotChange(
        [&](const QUuid& meetingID, const std::optional<ProcessingSnapshot>& snapshot) {
            if (snapshot)
                reported.push_back(snapshot->stage);
            controller.update(meetingID, snapshot);
        });
    const auto meeting = harness.addRecordedMeeting();

    // When the meeting is processed to its end
    harness.coordinator().process(meeting->id);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));

    // Then the panel came up with its card, which shows the outcome
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), ProcessingStage::transcribing);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->shown);
    const auto entries = controller.entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.front().title, meeting->title);
    EXPECT_TRUE(isTerminal(entries.front().snapshot.stage));

    // When the five seconds after the outcome have passed
    ticks.tick();
    QCoreApplication::processEvents();

    // Then the panel is gone and empty
    EXPECT_FALSE(panel->shown);
    EXPECT_FALSE(controller.hasMeetings());
}

} // namespace
} // namespace tessaro
