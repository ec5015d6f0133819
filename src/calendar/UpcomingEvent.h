#pragma once

#include "store/CalendarEventRef.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace tessaro {

/// A calendar event as the application uses it.
struct UpcomingEvent {
    QString eventIdentifier; ///< also the event's identity in lists
    QString title;
    QDateTime start;
    QDateTime end;
    std::optional<QString> calendarTitle;
    QStringList attendees;
    std::optional<MeetingPlatform> platform;

    bool operator==(const UpcomingEvent&) const = default;
};

} // namespace tessaro
