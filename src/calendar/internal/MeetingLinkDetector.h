#pragma once

#include "store/CalendarEventRef.h"

#include <QStringView>

#include <optional>

namespace tessaro {

/// The online meeting platform of the first Google Meet, Zoom or Microsoft Teams link found in an
/// event's URL, then its location, then its description; none when no field holds one.
std::optional<MeetingPlatform> detectMeetingPlatform(QStringView url, QStringView location, QStringView description);

} // namespace tessaro
