#include "processing/tests/doubles/RecordingCalendarWriter.h"

#include <qcoro/qcorotimer.h>

#include <chrono>

namespace tessaro {

QCoro::Task<RecordingCalendarWriter::Answer> RecordingCalendarWriter::addReminder(QString title,
                                                                                 std::optional<QDateTime> dueDate,
                                                                                 QString notes)
{
    reminders.push_back({title, dueDate, notes});
    co_return co_await answer(QStringLiteral("reminder-%1").arg(reminders.size()));
}

QCoro::Task<RecordingCalendarWriter::Answer> RecordingCalendarWriter::addEvent(QString title, QDateTime start,
                                                                              QDateTime end, QString notes)
{
    events.push_back({title, start, end, notes});
    co_return co_await answer(QStringLiteral("event-%1").arg(events.size()));
}

QCoro::Task<RecordingCalendarWriter::Answer> RecordingCalendarWriter::answer(QString fallback)
{
    Answer result = fallback;
    if (!script.empty()) {
        result = script.front();
        script.pop_front();
    }
    ++pending;
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    --pending;
    co_return result;
}

} // namespace tessaro
