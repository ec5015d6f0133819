#pragma once

#include "processing/CalendarWriteError.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>

#include <expected>
#include <optional>

namespace tessaro {

/// Writes reminders and calendar events into the user's own reminders and calendar. Main thread;
/// each write may wait for the user to grant access.
class CalendarWriter {
public:
    virtual ~CalendarWriter() = default;

    /// Adds a reminder to the default list for new reminders; gives the new item's identifier.
    /// A due date at midnight is a whole day, any other one a day and time.
    virtual QCoro::Task<std::expected<QString, CalendarWriteError>> addReminder(QString title,
                                                                               std::optional<QDateTime> dueDate,
                                                                               QString notes) = 0;

    /// Adds an event to the default calendar for new events; gives the new event's identifier.
    virtual QCoro::Task<std::expected<QString, CalendarWriteError>> addEvent(QString title, QDateTime start,
                                                                            QDateTime end, QString notes) = 0;
};

} // namespace tessaro
