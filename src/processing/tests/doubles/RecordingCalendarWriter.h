#pragma once

#include "processing/CalendarWriter.h"
#include "processing/MeetingCalendarExport.h"

#include <deque>
#include <vector>

namespace tessaro {

/// Remembers every reminder and event it is asked to write and answers each from a script:
/// the next scripted answer, else a new identifier ("reminder-1", "event-1", …). Each answer
/// comes at a later turn of the event loop, as a real writer's would.
class RecordingCalendarWriter final : public CalendarWriter {
public:
    using Answer = std::expected<QString, CalendarWriteError>;

    QCoro::Task<Answer> addReminder(QString title, std::optional<QDateTime> dueDate, QString notes) override;
    QCoro::Task<Answer> addEvent(QString title, QDateTime start, QDateTime end, QString notes) override;

    /// Answers of the next calls, in order, reminders and events alike.
    std::deque<Answer> script;
    std::vector<MeetingCalendarExport::ReminderDraft> reminders;
    std::vector<MeetingCalendarExport::EventDraft> events;
    /// Calls that have not been answered yet.
    int pending = 0;

private:
    QCoro::Task<Answer> answer(QString fallback);
};

} // namespace tessaro
