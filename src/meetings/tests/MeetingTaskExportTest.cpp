#include "meetings/tests/MenusTestScreen.h"
#include "meetings/view/MeetingTaskExport.h"
#include "processing/tests/doubles/RecordingCalendarWriter.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

class MeetingTaskExportTest : public ::testing::Test {
protected:
    std::shared_ptr<ActionItem> addTask(QString text, std::optional<QDateTime> due = std::nullopt)
    {
        auto item = std::make_shared<ActionItem>(QUuid::createUuid(), std::move(text), std::nullopt, due,
                                                 Priority::medium, false);
        fixture.meeting->actionItemsStorage.append(item);
        fixture.save();
        return item;
    }

    bool waitUntilIdle()
    {
        return QTest::qWaitFor([&] { return !tasks.adding(); }, 5000);
    }

    tessaro::testing::MenusTestScreen fixture;
    RecordingCalendarWriter writer;
    MeetingTaskExport tasks{*fixture.screen, &writer};
};


TEST_F(MeetingTaskExportTest, AddAll_TwoQuickTapsMakeOneBatch)
{
    // Given three pending tasks
    for (const QString& text : {u"One"_s, u"Two"_s, u"Three"_s})
        addTask(text);

    // When
    tasks.addAllPendingToReminders();
    tasks.addAllPendingToReminders();
    EXPECT_TRUE(tasks.adding());
    ASSERT_TRUE(waitUntilIdle());

    // Then
    EXPECT_EQ(writer.reminders.size(), 3u);
    EXPECT_EQ(fixture.screen->remindersNotice(), u"Added 3 tasks to your to-do list."_s);
    for (const auto& item : fixture.meeting->actionItems())
        EXPECT_TRUE(item->reminderIdentifier);
    EXPECT_FALSE(fixture.meeting->isDirty());
    EXPECT_EQ(fixture.meeting->updatedAt, tessaro::testing::MenusTestScreen::now);
}

TEST_F(MeetingTaskExportTest, AddAll_AFailureNamesWhatWasAddedBeforeIt)
{
    // Given five pending tasks whose third cannot be saved
    for (int i = 0; i < 5; ++i)
        addTask(u"Task %1"_s.arg(i));
    writer.script = {u"a"_s, u"b"_s, std::unexpected(CalendarWriteError::saveFailed(u"read-only folder"_s))};

    // When
    tasks.addAllPendingToReminders();
    ASSERT_TRUE(waitUntilIdle());

    // Then
    EXPECT_EQ(fixture.screen->actionError(), u"Added 2 tasks to your to-do list. Could not save: read-only folder"_s);
    EXPECT_TRUE(fixture.screen->remindersNotice().isEmpty());
    EXPECT_EQ(fixture.meeting->actionItems()[1]->reminderIdentifier, u"b"_s);
    EXPECT_FALSE(fixture.meeting->actionItems()[2]->reminderIdentifier);
}

TEST_F(MeetingTaskExportTest, AddAll_RefusedAccessShowsOnlyTheAccessAlert)
{
    addTask(u"One"_s);
    writer.script = {std::unexpected(CalendarWriteError::accessDenied(CalendarWriteTarget::reminders))};

    tasks.addAllPendingToReminders();
    ASSERT_TRUE(waitUntilIdle());

    EXPECT_EQ(fixture.screen->deniedAccess(), u"reminders"_s);
    EXPECT_FALSE(fixture.screen->hasActionError());
    EXPECT_TRUE(fixture.screen->remindersNotice().isEmpty());
}

TEST_F(MeetingTaskExportTest, AddOne_SkipsATaskThatAlreadyHasAReminder)
{
    // Given a task that gained a reminder since the menu opened
    auto item = addTask(u"One"_s);
    item->set(&ActionItem::reminderIdentifier, std::optional<QString>(u"earlier"_s));

    // When
    tasks.addToReminders(item->id.toString());
    ASSERT_TRUE(waitUntilIdle());

    // Then
    EXPECT_TRUE(writer.reminders.empty());
    EXPECT_EQ(item->reminderIdentifier, u"earlier"_s);
}

TEST_F(MeetingTaskExportTest, CalendarEvent_OnlyForDatedTasksWithoutOneAndEndingNoEarlierThanItStarts)
{
    // Given
    const QDateTime due(QDate(2026, 5, 8), QTime(14, 0), Qt::UTC);
    auto undated = addTask(u"Call Bob"_s);
    auto dated = addTask(u" Send figures "_s, due);

    // When a task without a due date asks for an event
    tasks.proposeCalendarEvent(undated->id.toString());
    EXPECT_FALSE(tasks.hasCalendarRequest());

    // And a dated one does, and the user moves the end before the start
    tasks.proposeCalendarEvent(dated->id.toString());
    ASSERT_TRUE(tasks.hasCalendarRequest());
    EXPECT_EQ(tasks.requestTitle(), u"Send figures"_s);
    EXPECT_EQ(tasks.requestEnd(), due.addSecs(1800));
    tasks.confirmCalendarEvent(u" Send the figures "_s, due, due.addSecs(-600));
    ASSERT_TRUE(waitUntilIdle());

    // Then the event ends at its start and the task remembers it
    ASSERT_EQ(writer.events.size(), 1u);
    EXPECT_EQ(writer.events[0].title, u"Send the figures"_s);
    EXPECT_EQ(writer.events[0].end, due);
    EXPECT_EQ(dated->calendarEventIdentifier, u"event-1"_s);
    EXPECT_FALSE(tasks.hasCalendarRequest());

    // And the task gets no second request
    tasks.proposeCalendarEvent(dated->id.toString());
    EXPECT_FALSE(tasks.hasCalendarRequest());
}

TEST_F(MeetingTaskExportTest, WithoutAWriter_NothingIsOffered)
{
    MeetingTaskExport none(*fixture.screen, nullptr);
    addTask(u"One"_s);

    none.addAllPendingToReminders();

    EXPECT_FALSE(none.available());
    EXPECT_FALSE(none.adding());
}
