#pragma once

#include "store/CalendarEventRef.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tessaro {

/// "Good morning" (5–11), "Good afternoon" (12–19) or "Good evening" (20–4) for an hour of the day.
QString greetingForHour(int hour);

/// The weekday, day and month of `date` without the year, in the locale's order
/// ("Wednesday, April 1" in American English).
QString dayTitle(const QDate& date, const QLocale& locale = QLocale());

/// Hours and minutes in the locale's short form ("10:05", "10:05 AM"), never with seconds.
QString shortTime(const QTime& time, const QLocale& locale = QLocale());

/// The locale's short date followed by the short time, for the start of a meeting.
QString shortDateTime(const QDateTime& dateTime, const QLocale& locale = QLocale());

/// The name of a meeting platform as event rows show it.
QString platformLabel(MeetingPlatform platform);

} // namespace tessaro
