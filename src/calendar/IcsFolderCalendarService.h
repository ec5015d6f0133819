#pragma once

#include "calendar/CalendarService.h"

#include <functional>

namespace tessaro {

class IcsCalendarFile;

/// The calendars of iCalendar files in a folder the user chooses: each `.ics` file directly in
/// the folder is one calendar (the layout of calendar exports and of most sync tools' single-file
/// mode). Access is granted while the chosen folder can be read. Files are read anew on every
/// call, so edits by a sync tool show up at the next refresh.
class IcsFolderCalendarService final : public CalendarService {
public:
    /// The settings key (organisation "Orvanta", application "Tessaro") of the chosen folder.
    static QString folderSettingsKey();

    /// `now` is the clock that places the window of upcoming events.
    explicit IcsFolderCalendarService(std::function<QDateTime()> now);

    /// `notDetermined` while no folder is chosen; `granted` while it is a readable folder;
    /// `denied` when it is missing or unreadable.
    CalendarAccess access() const override;
    /// Stores the folder in the settings.
    void chooseFolder(const QString& folder) override;
    std::vector<UpcomingEvent> upcomingEvents(int withinHours) const override;
    /// One calendar per `.ics` file, in file name order.
    std::vector<CalendarInfo> calendars() const override;
    std::optional<UpcomingEvent> bestMatchingEvent(const QDateTime& start, const QDateTime& end) const override;

private:
    std::vector<IcsCalendarFile> readCalendars() const;
    /// Every timed occurrence overlapping [from, to) of every calendar, in start order.
    std::vector<UpcomingEvent> timedEvents(const QDateTime& from, const QDateTime& to) const;

    std::function<QDateTime()> m_now;
};

} // namespace tessaro
