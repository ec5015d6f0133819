#include "meetings/tests/MenusTestScreen.h"
#include "meetings/view/MeetingCommandsModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaro;

TEST(MeetingCommandsModelTest, RequestRegenerate_AsksFirstWhenOnlyTheInsightsWereEdited)
{
    // Given
    tessaro::testing::MenusTestScreen fixture;
    fixture.addDeliverables(false, false, true);
    MeetingCommandsModel commands(*fixture.screen);

    // When
    commands.requestRegenerate();

    // Then
    EXPECT_TRUE(fixture.screen->confirmRegenerate());
}

TEST(MeetingCommandsModelTest, SetInterview_SavesTheSwitchAndShowsTheInterview)
{
    // Given
    tessaro::testing::MenusTestScreen fixture;
    MeetingCommandsModel commands(*fixture.screen);
    QSignalSpy changed(&commands, &MeetingCommandsModel::menusChanged);

    // When
    commands.setInterview(true);

    // Then
    EXPECT_TRUE(fixture.meeting->isInterview);
    EXPECT_EQ(fixture.meeting->updatedAt, tessaro::testing::MenusTestScreen::now);
    EXPECT_FALSE(fixture.meeting->isDirty());
    EXPECT_EQ(fixture.screen->selectedTab(), MeetingDetailTab::interview);
    EXPECT_GE(changed.count(), 1);

    // And switching it off leaves the chosen tab to the picker
    commands.setInterview(false);
    EXPECT_FALSE(fixture.meeting->isInterview);
    EXPECT_EQ(fixture.screen->displayedTab(), MeetingDetailTab::summary);
}

TEST(MeetingCommandsModelTest, Editors_OpenOnlyForExistingRecords)
{
    // Given a meeting without a summary or minutes
    tessaro::testing::MenusTestScreen fixture;
    MeetingCommandsModel commands(*fixture.screen);
    QSignalSpy summary(&commands, &MeetingCommandsModel::summaryEditRequested);
    QSignalSpy minutes(&commands, &MeetingCommandsModel::minutesEditRequested);

    // When
    commands.editSummary();
    commands.editMinutes();
    fixture.addDeliverables(false, false, false);
    commands.editSummary();

    // Then
    EXPECT_EQ(summary.count(), 1);
    EXPECT_EQ(minutes.count(), 0);
    EXPECT_TRUE(commands.editSummaryEnabled());
}

TEST(MeetingCommandsModelTest, IdentifySpeakers_ShowsTheTranscriptFirst)
{
    tessaro::testing::MenusTestScreen fixture;
    MeetingCommandsModel commands(*fixture.screen);

    commands.identifySpeakers();

    EXPECT_EQ(fixture.screen->selectedTab(), MeetingDetailTab::transcript);
}
