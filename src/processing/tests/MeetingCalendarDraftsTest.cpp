#include "processing/MeetingCalendarExport.h"
#include "processing/tests/doubles/RecordingCalendarWriter.h"
#include "store/Meeting.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;
namespace Export = tessaro::MeetingCalendarExport;

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QDateTime meetingStart(QDate(2026, 3, 4), QTime(10, 0));

std::shared_ptr<Meeting> meetingTitled(QString title)
{
    auto meeting = std::make_shared<Meeting>();
    meeting->title = std::move(title);
    meeting->startedAt = meetingStart;
    return meeting;
}

std::shared_ptr<ActionItem> pendingTask(QString text, std::optional<QString> assignee = std::nullopt,
                                 std::optional<QDateTime> due = std::nullopt)
{
    return std::make_shared<ActionItem>(QUuid::createUuid(), std::move(text), std::move(assignee), due,
                                        Priority::medium, false);
}

} // namespace

TEST(MeetingCalendarDraftsTest, Notes_NameTheMeetingAndTheResponsiblePerson)
{
    struct Row {
        const char* name;
        QString title;
        std::optional<QString> responsible;
        QString expected;
    };
    const std::vector<Row> rows{
        {"titled, no one responsible", u" Budget review "_s, std::nullopt, u"From meeting: Budget review (Mar 4, 2026)"_s},
        {"blank title", u"  \n"_s, std::nullopt, u"From meeting: Untitled meeting (Mar 4, 2026)"_s},
        {"blank responsible", u"Budget"_s, u"  "_s, u"From meeting: Budget (Mar 4, 2026)"_s},
        {"responsible trimmed", u"Budget"_s, u" Ana "_s, u"From meeting: Budget (Mar 4, 2026)\nResponsible: Ana"_s},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Export::notes(row.title, meetingStart, row.responsible, english), row.expected) << row.name;
}

TEST(MeetingCalendarDraftsTest, Drafts_TrimTheTextAndLastHalfAnHour)
{
    // Given
    const auto meeting = meetingTitled(u"Budget"_s);
    const QDateTime due(QDate(2026, 3, 9), QTime(15, 0));
    const auto dated = pendingTask(u"  Send the figures \n"_s, u"ana"_s, due);
    const auto undated = pendingTask(u"Call Bob"_s);
    const Export::NameMap names{{u"ana"_s, u"Ana Ruiz"_s}};

    // When
    const auto reminder = Export::reminderDraft(*dated, *meeting, names);
    const auto event = Export::eventDraft(*dated, *meeting, {});

    // Then
    EXPECT_EQ(reminder.title, u"Send the figures"_s);
    EXPECT_EQ(reminder.dueDate, due);
    EXPECT_TRUE(reminder.notes.endsWith(u"Responsible: Ana Ruiz"_s)) << reminder.notes.toStdString();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->start, due);
    EXPECT_EQ(event->end, due.addSecs(1800));
    EXPECT_TRUE(event->notes.endsWith(u"Responsible: ana"_s));
    EXPECT_FALSE(Export::eventDraft(*undated, *meeting, {}));

    const FollowUp followUp(QUuid::createUuid(), u" Next sync "_s, due, u"Bob"_s, FollowUpKind::nextMeeting, 0);
    const auto followUpEvent = Export::eventDraft(followUp, *meeting, {});
    ASSERT_TRUE(followUpEvent);
    EXPECT_EQ(followUpEvent->title, u"Next sync"_s);
    EXPECT_EQ(followUpEvent->end, due.addSecs(1800));
}

TEST(MeetingCalendarDraftsTest, AddPendingToReminders_MarksEachTaskAndSkipsThoseWithAReminder)
{
    // Given
    auto meeting = meetingTitled(u"Budget"_s);
    auto linked = pendingTask(u"Already sent"_s);
    linked->reminderIdentifier = u"old"_s;
    for (auto item : {pendingTask(u"One"_s), linked, pendingTask(u"Two"_s), pendingTask(u"Three"_s)})
        meeting->actionItemsStorage.append(item);
    RecordingCalendarWriter writer;

    // When
    const auto batch = QCoro::waitFor(Export::addPendingToReminders(meeting, {}, writer));

    // Then
    EXPECT_EQ(batch.added, 3);
    EXPECT_FALSE(batch.failure);
    ASSERT_EQ(writer.reminders.size(), 3u);
    EXPECT_EQ(writer.reminders[1].title, u"Two"_s);
    EXPECT_EQ(meeting->actionItems()[0]->reminderIdentifier, u"reminder-1"_s);
    EXPECT_EQ(meeting->actionItems()[1]->reminderIdentifier, u"old"_s);
    EXPECT_EQ(meeting->actionItems()[3]->reminderIdentifier, u"reminder-3"_s);
}

TEST(MeetingCalendarDraftsTest, AddPendingToReminders_StopsAtTheFirstFailureAndKeepsWhatWasAdded)
{
    // Given five pending tasks, the third of which cannot be saved
    auto meeting = meetingTitled(u"Budget"_s);
    for (int i = 0; i < 5; ++i)
        meeting->actionItemsStorage.append(pendingTask(u"Task %1"_s.arg(i)));
    RecordingCalendarWriter writer;
    writer.script = {u"a"_s, u"b"_s, std::unexpected(CalendarWriteError::saveFailed(u"disk full"_s))};

    // When
    const auto batch = QCoro::waitFor(Export::addPendingToReminders(meeting, {}, writer));

    // Then
    EXPECT_EQ(batch.added, 2);
    EXPECT_EQ(batch.failure, CalendarWriteError::saveFailed(u"disk full"_s));
    EXPECT_EQ(writer.reminders.size(), 3u);
    EXPECT_EQ(Export::itemsWithoutReminder(meeting->actionItems()).size(), 3u);
}

TEST(MeetingCalendarDraftsTest, CalendarWriteError_MessagesNameTheirTarget)
{
    EXPECT_EQ(CalendarWriteError::accessDenied(CalendarWriteTarget::calendar).message(),
              u"Velmora doesn't have access to Calendar. You can allow it in Settings."_s);
    EXPECT_EQ(CalendarWriteError::noDefaultDestination(CalendarWriteTarget::reminders).message(),
              u"There is no default to-do list. Create one in your calendar app and try again."_s);
    EXPECT_EQ(CalendarWriteError::saveFailed(u"read-only"_s).message(), u"Could not save: read-only"_s);
}
