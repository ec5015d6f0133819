#include "meetings/view/MeetingTaskExport.h"

#include "meetings/view/MeetingDetailViewModel.h"
#include "processing/CalendarWriter.h"
#include "store/Meeting.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

template <class Item>
std::shared_ptr<Item> findByID(const std::vector<std::shared_ptr<Item>>& items, const QString& id)
{
    const QUuid wanted(id);
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->id == wanted; });
    return found != items.end() ? *found : nullptr;
}

QString addedText(int count)
{
    //: The notice after sending tasks to the reminders; %1 is how many were added
    return MeetingTaskExport::tr("Added %1 tasks to your to-do list.").arg(count);
}

} // namespace

MeetingTaskExport::MeetingTaskExport(MeetingDetailViewModel& screen, CalendarWriter* writer, QObject* parent)
    : QObject(parent)
    , m_screen(screen)
    , m_writer(writer)
{
}

QString MeetingTaskExport::requestTitle() const
{
    return m_request ? m_request->draft.title : QString();
}

QDateTime MeetingTaskExport::requestStart() const
{
    return m_request ? m_request->draft.start : QDateTime();
}

QDateTime MeetingTaskExport::requestEnd() const
{
    return m_request ? m_request->draft.end : QDateTime();
}

bool MeetingTaskExport::begin()
{
    if (!m_writer || m_adding)
        return false;
    m_adding = true;
    Q_EMIT addingChanged();
    return true;
}

void MeetingTaskExport::finish()
{
    m_adding = false;
    Q_EMIT addingChanged();
}

void MeetingTaskExport::stampAndSave()
{
    m_screen.meeting()->set(&Meeting::updatedAt, m_screen.services().now());
    // The identifier is on the task already; a failed save leaves it for the next save.
    if (!m_screen.services().store.save())
        m_screen.refresh();
}

void MeetingTaskExport::report(const CalendarWriteError& error, int added)
{
    if (error.code == CalendarWriteError::Code::accessDenied) {
        m_screen.setDeniedAccess(error.target == CalendarWriteTarget::reminders ? u"reminders"_s : u"calendar"_s);
        return;
    }
    QString message = error.message();
    if (added > 0)
        message = addedText(added) + u' ' + message;
    m_screen.reportActionError(message);
}

void MeetingTaskExport::addAllPendingToReminders()
{
    if (begin())
        runAddAll(this, *m_writer, m_screen.meeting());
}

QCoro::Task<> MeetingTaskExport::runAddAll(QPointer<MeetingTaskExport> self, CalendarWriter& writer,
                                           std::shared_ptr<Meeting> meeting)
{
    const auto batch = co_await MeetingCalendarExport::addPendingToReminders(meeting, {}, writer);
    if (!self)
        co_return;
    if (batch.added > 0)
        self->stampAndSave();
    if (batch.failure) {
        self->report(*batch.failure, batch.added);
    } else {
        self->m_screen.setRemindersNotice(addedText(batch.added));
    }
    self->finish();
}

void MeetingTaskExport::addToReminders(const QString& taskID)
{
    auto item = findByID(m_screen.meeting()->actionItems(), taskID);
    if (item && begin())
        runAddOne(this, *m_writer, m_screen.meeting(), std::move(item));
}

QCoro::Task<> MeetingTaskExport::runAddOne(QPointer<MeetingTaskExport> self, CalendarWriter& writer,
                                           std::shared_ptr<Meeting> meeting, std::shared_ptr<ActionItem> item)
{
    if (item->reminderIdentifier) {
        self->finish();
        co_return;
    }
    const auto draft = MeetingCalendarExport::reminderDraft(*item, *meeting, {});
    const auto added = co_await writer.addReminder(draft.title, draft.dueDate, draft.notes);
    if (!self)
        co_return;
    if (added) {
        item->set(&ActionItem::reminderIdentifier, std::optional<QString>(*added));
        self->stampAndSave();
    } else {
        self->report(added.error(), 0);
    }
    self->finish();
}

void MeetingTaskExport::proposeCalendarEvent(const QString& taskID)
{
    const auto item = findByID(m_screen.meeting()->actionItems(), taskID);
    std::optional<Request> request;
    if (item && !item->calendarEventIdentifier) {
        if (auto draft = MeetingCalendarExport::eventDraft(*item, *m_screen.meeting(), {}))
            request = Request{item, std::move(*draft)};
    }
    setRequest(std::move(request));
}

void MeetingTaskExport::proposeFollowUpEvent(const QString& followUpID)
{
    const auto followUp = findByID(m_screen.meeting()->followUps(), followUpID);
    std::optional<Request> request;
    if (followUp && !followUp->calendarEventIdentifier) {
        if (auto draft = MeetingCalendarExport::eventDraft(*followUp, *m_screen.meeting(), {}))
            request = Request{followUp, std::move(*draft)};
    }
    setRequest(std::move(request));
}

void MeetingTaskExport::setRequest(std::optional<Request> request)
{
    if (!request && !m_request)
        return;
    m_request = std::move(request);
    Q_EMIT calendarRequestChanged();
}

void MeetingTaskExport::confirmCalendarEvent(const QString& title, const QDateTime& start, const QDateTime& end)
{
    if (!m_request)
        return;
    Request request = *m_request;
    setRequest(std::nullopt);
    if (!begin())
        return;
    request.draft.title = title.trimmed();
    request.draft.start = start;
    request.draft.end = std::max(start, end);
    runAddEvent(this, *m_writer, std::move(request));
}

QCoro::Task<> MeetingTaskExport::runAddEvent(QPointer<MeetingTaskExport> self, CalendarWriter& writer, Request request)
{
    const auto& draft = request.draft;
    const auto added = co_await writer.addEvent(draft.title, draft.start, draft.end, draft.notes);
    if (!self)
        co_return;
    if (added) {
        const std::optional<QString> identifier = *added;
        if (const auto* task = std::get_if<std::shared_ptr<ActionItem>>(&request.source))
            (*task)->set(&ActionItem::calendarEventIdentifier, identifier);
        else
            std::get<std::shared_ptr<FollowUp>>(request.source)->set(&FollowUp::calendarEventIdentifier, identifier);
        self->stampAndSave();
    } else {
        self->report(added.error(), 0);
    }
    self->finish();
}

void MeetingTaskExport::cancelCalendarEvent()
{
    setRequest(std::nullopt);
}

} // namespace tessaro
