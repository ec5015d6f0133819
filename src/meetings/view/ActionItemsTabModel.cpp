#include "meetings/view/ActionItemsTabModel.h"

#include "meetings/view/DeliverableText.h"
#include "meetings/view/MeetingDeliverableTabs.h"
#include "store/Meeting.h"

#include <QCoreApplication>

namespace tessaro {

namespace {

QString priorityTitle(Priority priority)
{
    switch (priority) {
    case Priority::low:
        return QCoreApplication::translate("ActionItemsTabModel", "Low");
    case Priority::medium:
        return QCoreApplication::translate("ActionItemsTabModel", "Medium");
    case Priority::high:
        return QCoreApplication::translate("ActionItemsTabModel", "High");
    }
    return {};
}

std::shared_ptr<ActionItem> findItem(const Meeting& meeting, const QString& itemID)
{
    const QUuid id(itemID);
    for (const auto& item : meeting.actionItems()) {
        if (item->id == id)
            return item;
    }
    return nullptr;
}

} // namespace

ActionItemsTabModel::ActionItemsTabModel(MeetingDeliverableTabs& tabs)
    : KeyedRowsModel({"itemID", "text", "done", "assignee", "hasAssignee", "dueText", "priority", "priorityTitle",
                      "addedToReminders", "addedToCalendar"},
                     &tabs)
    , m_tabs(tabs)
{
}

void ActionItemsTabModel::setDone(const QString& itemID, bool done)
{
    const auto item = findItem(*m_tabs.meeting(), itemID);
    if (!item || item->done == done)
        return;
    item->set(&ActionItem::done, done);
    m_tabs.saveEdit({item});
}

void ActionItemsTabModel::addToReminders(const QString& itemID)
{
    const auto item = findItem(*m_tabs.meeting(), itemID);
    if (item && !item->reminderIdentifier && m_tabs.canStartCalendarWrite())
        Q_EMIT m_tabs.taskReminderRequested(item->id);
}

void ActionItemsTabModel::addToCalendar(const QString& itemID)
{
    const auto item = findItem(*m_tabs.meeting(), itemID);
    if (item && item->dueDate && !item->calendarEventIdentifier && m_tabs.canStartCalendarWrite())
        Q_EMIT m_tabs.taskCalendarRequested(item->id);
}

void ActionItemsTabModel::addAllPendingToReminders()
{
    if (m_hasPendingReminders && m_tabs.canStartCalendarWrite())
        Q_EMIT m_tabs.pendingRemindersRequested();
}

void ActionItemsTabModel::refresh()
{
    const MeetingTranslation* translation = m_tabs.translation();
    std::vector<Row> rows;
    bool pending = false;
    for (const auto& item : m_tabs.meeting()->actionItems()) {
        const auto translated = translation ? translation->actionItemText(item->id) : std::nullopt;
        const QString id = item->id.toString(QUuid::WithoutBraces);
        rows.push_back({id,
                        {id, translated.value_or(item->text), item->done, item->assignee.value_or(QString()),
                         item->assignee.has_value(),
                         item->dueDate ? DeliverableText::dayAndMonth(*item->dueDate) : QString(),
                         rawValue(item->priority), priorityTitle(item->priority),
                         item->reminderIdentifier.has_value(), item->calendarEventIdentifier.has_value()}});
        pending = pending || !item->reminderIdentifier;
    }
    setRows(std::move(rows));
    if (pending != m_hasPendingReminders) {
        m_hasPendingReminders = pending;
        Q_EMIT pendingChanged();
    }
}

} // namespace tessaro
