#pragma once

#include "meetings/view/KeyedRowsModel.h"

#include <QtQml/qqmlregistration.h>

namespace tessaro {

class MeetingDeliverableTabs;

/// The action items section: the meeting's tasks in stored order, with their done toggle and
/// the requests that send them to Reminders and Calendar.
class ActionItemsTabModel final : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

    /// True while some task, done or not, is not yet in Reminders.
    Q_PROPERTY(bool hasPendingReminders READ hasPendingReminders NOTIFY pendingChanged)

public:
    /// Roles: itemID, text (translated when shown), done, assignee, hasAssignee, dueText (day and
    /// abbreviated month; "" without a due date), priority (raw value), priorityTitle ("Low",
    /// "Medium", "High"), addedToReminders, addedToCalendar.
    explicit ActionItemsTabModel(MeetingDeliverableTabs& tabs);

    bool hasPendingReminders() const { return m_hasPendingReminders; }

    /// Ticks or unticks a task and saves at once.
    Q_INVOKABLE void setDone(const QString& itemID, bool done);
    /// Asks to add one task to Reminders (not yet there; only while calendar writes can start).
    Q_INVOKABLE void addToReminders(const QString& itemID);
    /// Asks to add a task with a due date to the calendar (not yet there).
    Q_INVOKABLE void addToCalendar(const QString& itemID);
    /// Asks to add every task not yet in Reminders.
    Q_INVOKABLE void addAllPendingToReminders();

    void refresh();

Q_SIGNALS:
    void pendingChanged();

private:
    MeetingDeliverableTabs& m_tabs;
    bool m_hasPendingReminders = false;
};

} // namespace tessaro
