#pragma once

#include "calendar/CalendarInfo.h"
#include "calendar/UpcomingEvent.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct icalcomponent_impl;

namespace tessaro {

/// One calendar file (an iCalendar VCALENDAR) read with libical: its calendar and its events.
class IcsCalendarFile {
public:
    /// Reads and parses the file; none when it cannot be read or holds no calendar.
    static std::optional<IcsCalendarFile> read(const QString& path);

    IcsCalendarFile(IcsCalendarFile&&) noexcept;
    IcsCalendarFile& operator=(IcsCalendarFile&&) noexcept;
    ~IcsCalendarFile();

    /// The calendar: its file name as id, X-WR-CALNAME or the file's base name as title, and
    /// the colour of COLOR or else X-APPLE-CALENDAR-COLOR.
    const CalendarInfo& info() const { return m_info; }

    /// Timed (not all-day) event occurrences overlapping [from, to), recurring events expanded,
    /// in file order and then occurrence order.
    std::vector<UpcomingEvent> occurrences(const QDateTime& from, const QDateTime& to) const;

private:
    struct ComponentDeleter {
        void operator()(icalcomponent_impl* component) const;
    };

    IcsCalendarFile(std::unique_ptr<icalcomponent_impl, ComponentDeleter> root, icalcomponent_impl* calendar,
                    CalendarInfo info);

    std::unique_ptr<icalcomponent_impl, ComponentDeleter> m_root;
    icalcomponent_impl* m_calendar; ///< the VCALENDAR inside `m_root` (or `m_root` itself)
    CalendarInfo m_info;
};

} // namespace tessaro
