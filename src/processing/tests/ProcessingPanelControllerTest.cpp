#include "processing/tests/ProcessingPanelFixture.h"
#include "processing/view/ProcessingPanelEntryModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class ProcessingPanelControllerTest : public ProcessingPanelFixture {};

TEST_F(ProcessingPanelControllerTest, OneMeeting_ShowsThePanelThenHidesItFiveSecondsAfterReady)
{
    // Given a meeting being processed
    QAbstractItemModelTester tester(controller->entryModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QUuid id = addMeeting(u"Budget review"_s);

    // When its run starts
    controller->update(id, at(ProcessingStage::transcribing, 0.3));

    // Then the panel is made once and shown with one card
    EXPECT_EQ(windowsMade, 1);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->shown);
    ASSERT_EQ(controller->entries().size(), 1);
    EXPECT_EQ(controller->entries().front().title, u"Budget review"_s);
    EXPECT_TRUE(controller->hasMeetings());

    // When it moves on and reaches its outcome
    controller->update(id, at(ProcessingStage::writingMinutes));
    controller->update(id, at(ProcessingStage::ready));

    // Then the card shows the outcome and a hide of five seconds waits
    EXPECT_EQ(controller->entries().front().snapshot.stage, ProcessingStage::ready);
    ASSERT_EQ(requestedDelays.size(), 1u);
    EXPECT_EQ(requestedDelays.front(), std::chrono::milliseconds(5000));
    EXPECT_TRUE(panel->shown);
    EXPECT_EQ(panel->frontRequests, 1);

    // When the wait ends
    endWaits();

    // Then the panel is hidden and the session is empty
    EXPECT_FALSE(panel->shown);
    EXPECT_TRUE(controller->session().meetingIDs.isEmpty());
    EXPECT_TRUE(controller->session().snapshots.empty());
    EXPECT_EQ(controller->entryModel()->rowCount(), 0);
    EXPECT_FALSE(controller->hasMeetings());
}

TEST_F(ProcessingPanelControllerTest, TwoMeetings_NoHideUntilBothFinish)
{
    // Given two meetings being processed
    const QUuid first = addMeeting(u"First"_s);
    const QUuid second = addMeeting(u"Second"_s);
    controller->update(first, at(ProcessingStage::transcribing));
    controller->update(second, at(ProcessingStage::transcribing));

    // When the first finishes while the second runs
    controller->update(first, at(ProcessingStage::ready));

    // Then nothing is scheduled and the first card keeps its outcome
    EXPECT_TRUE(requestedDelays.empty());
    ASSERT_EQ(controller->entries().size(), 2);
    EXPECT_EQ(controller->entries()[0].snapshot.stage, ProcessingStage::ready);
    EXPECT_EQ(controller->entries()[1].title, u"Second"_s);

    // When the second finishes too
    controller->update(second, at(ProcessingStage::minutesMissing, std::nullopt, u"No model."_s));

    // Then the hide is scheduled
    EXPECT_EQ(requestedDelays.size(), 1u);
}

TEST_F(ProcessingPanelControllerTest, RetryDuringTheWait_CancelsTheHideAndShowsThePanelAgain)
{
    // Given a meeting whose minutes are missing, with the hide pending, and the panel closed by the user
    const QUuid id = addMeeting(u"Retry me"_s);
    controller->update(id, at(ProcessingStage::writingMinutes));
    controller->update(id, at(ProcessingStage::minutesMissing, std::nullopt, u"Failed."_s));
    ASSERT_EQ(requestedDelays.size(), 1u);
    panel->shown = false;

    // When the meeting is retried before the wait ends, and the wait then ends
    controller->update(id, at(ProcessingStage::writingMinutes));
    endWaits();

    // Then the new run brought the panel to the front again and the stale hide did nothing
    EXPECT_EQ(panel->frontRequests, 2);
    EXPECT_TRUE(panel->shown);
    ASSERT_EQ(controller->entries().size(), 1);
    EXPECT_EQ(controller->entries().front().snapshot.stage, ProcessingStage::writingMinutes);
}

TEST_F(ProcessingPanelControllerTest, LaterOutcome_StartsAFreshWait)
{
    // Given two meetings finished, with the hide pending
    const QUuid first = addMeeting(u"First"_s);
    const QUuid second = addMeeting(u"Second"_s);
    controller->update(first, at(ProcessingStage::transcribing));
    controller->update(second, at(ProcessingStage::transcribing));
    controller->update(first, at(ProcessingStage::ready));
    controller->update(second, at(ProcessingStage::ready));

    // When another outcome of a tracked meeting arrives during the wait
    controller->update(first, at(ProcessingStage::ready));

    // Then a fresh wait starts, and only it empties the session
    ASSERT_EQ(requestedDelays.size(), 2u);
    endWaits();
    EXPECT_TRUE(controller->session().meetingIDs.isEmpty());
    EXPECT_FALSE(panel->shown);
    EXPECT_EQ(panel->outRequests, 1);
}

TEST_F(ProcessingPanelControllerTest, SettingOff_KeepsTheSessionButDoesNotShow)
{
    // Given the user turned the automatic panel off
    defaults.setValue(ProcessingPanelController::showPanelKey, false);
    const QUuid id = addMeeting(u"Quiet"_s);

    // When a run starts
    controller->update(id, at(ProcessingStage::transcribing));

    // Then no panel is made, yet the meeting is tracked
    EXPECT_EQ(windowsMade, 0);
    EXPECT_TRUE(controller->hasMeetings());

    // When "Show panel" is asked for
    controller->showPanel();

    // Then the panel shows all the same
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->shown);
}

TEST_F(ProcessingPanelControllerTest, SettingOtherThanABoolean_CountsAsOn)
{
    // Given a value of the setting that is no yes or no
    defaults.setValue(ProcessingPanelController::showPanelKey, u"sometimes"_s);

    // When a run starts
    controller->update(addMeeting(u"Loud"_s), at(ProcessingStage::transcribing));

    // Then the panel shows
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->shown);
}

TEST_F(ProcessingPanelControllerTest, WithdrawingTheLastMeeting_HidesAtOnce)
{
    // Given one meeting being processed
    const QUuid id = addMeeting(u"Deleted soon"_s);
    controller->update(id, at(ProcessingStage::transcribing));

    // When the coordinator withdraws its snapshot
    controller->update(id, std::nullopt);

    // Then its card is gone and the panel hidden without waiting
    EXPECT_TRUE(controller->entries().isEmpty());
    EXPECT_FALSE(panel->shown);
    EXPECT_TRUE(requestedDelays.empty());
}

TEST_F(ProcessingPanelControllerTest, Titles_EmptyBecomesUntitledSpacesStayAndMissingMeetingsGetACard)
{
    // Given a meeting without title, one titled with spaces and one the store does not know
    const QUuid empty = addMeeting(u""_s);
    const QUuid spaces = addMeeting(u"   "_s);
    const QUuid unknown = QUuid::createUuid();

    // When all three are processed
    for (const QUuid& id : {empty, spaces, unknown})
        controller->update(id, at(ProcessingStage::transcribing));

    // Then the empty and the unknown one read "Untitled meeting", the spaces stay
    const auto entries = controller->entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].title, u"Untitled meeting"_s);
    EXPECT_EQ(entries[1].title, u"   "_s);
    EXPECT_EQ(entries[2].title, u"Untitled meeting"_s);
    EXPECT_FALSE(controller->entry(QUuid::createUuid()).has_value());
}

TEST_F(ProcessingPanelControllerTest, OverallFraction_AveragesTheMeetings)
{
    // Given no meeting, then one transcribing at half way and one ready
    EXPECT_DOUBLE_EQ(controller->overallFraction(), 0);
    const QUuid first = addMeeting(u"First"_s);
    const QUuid second = addMeeting(u"Second"_s);
    controller->update(first, at(ProcessingStage::transcribing, 0.5));
    controller->update(second, at(ProcessingStage::transcribing));
    QSignalSpy changes(controller.get(), &ProcessingPanelController::sessionChanged);
    controller->update(second, at(ProcessingStage::ready));

    // Then the average is (0.25 + 1) / 2 and observers heard of the change
    EXPECT_DOUBLE_EQ(controller->overallFraction(), 0.625);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(ProcessingPanelControllerTest, OpenMeeting_HandsTheIdToTheMainWindow)
{
    // When a card asks to open its meeting, and something that is no id arrives
    const QUuid id = addMeeting(u"Open me"_s);
    controller->openMeeting(id.toString(QUuid::WithoutBraces));
    controller->openMeeting(u"not an id"_s);

    // Then only the meeting was opened
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), id);
}

TEST_F(ProcessingPanelControllerTest, DestroyedController_PendingHideDoesNothing)
{
    // Given a finished meeting with the hide pending
    const QUuid id = addMeeting(u"Gone"_s);
    controller->update(id, at(ProcessingStage::transcribing));
    controller->update(id, at(ProcessingStage::ready));
    ASSERT_EQ(requestedDelays.size(), 1u);

    // When the controller goes away before the wait ends
    controller.reset();
    endWaits();

    // Then nothing touched it (the test would crash otherwise)
    SUCCEED();
}

} // namespace
} // namespace tessaro
