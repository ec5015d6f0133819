#pragma once

#include "calendar/CalendarInfo.h"
#include "calendar/UpcomingEvent.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// Whether the application may read the user's calendars.
enum class CalendarAccess {
    notDetermined, ///< the user has not chosen where the calendars are
    granted,       ///< the chosen calendars can be read
    denied,        ///< the chosen calendars cannot be read
};

/// The user's calendars, as the application reads them. Main thread only.
class CalendarService {
public:
    virtual ~CalendarService() = default;

    /// Where access stands now; asked anew on every call.
    virtual CalendarAccess access() const = 0;

    /// Grants access to the calendar files in `folder`, chosen by the user; replaces any earlier choice.
    virtual void chooseFolder(const QString& folder) = 0;

    /// Timed events overlapping [now, now + `withinHours` hours] that have at least one attendee or a
    /// detected meeting link, in start order; empty without access. Never fails: unreadable
    /// calendars are skipped.
    virtual std::vector<UpcomingEvent> upcomingEvents(int withinHours) const = 0;

    /// The calendars, in a stable order; empty without access.
    virtual std::vector<CalendarInfo> calendars() const = 0;

    /// Among the timed events from 12 hours before `start` to 12 hours after `end`, the one that
    /// overlaps [start, end] longest, by more than zero; the earliest one on a tie. None without access.
    virtual std::optional<UpcomingEvent> bestMatchingEvent(const QDateTime& start, const QDateTime& end) const = 0;
};

} // namespace tessaro
