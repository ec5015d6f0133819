#include "calendar/IcsFolderCalendarService.h"

#include "calendar/internal/IcsCalendarFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString chosenFolder()
{
    return QSettings().value(IcsFolderCalendarService::folderSettingsKey()).toString();
}

qint64 overlapSeconds(const UpcomingEvent& event, const QDateTime& start, const QDateTime& end)
{
    const QDateTime from = std::max(event.start, start);
    const QDateTime to = std::min(event.end, end);
    return from.secsTo(to);
}

} // namespace

QString IcsFolderCalendarService::folderSettingsKey()
{
    return u"calendar.folder"_s;
}

IcsFolderCalendarService::IcsFolderCalendarService(std::function<QDateTime()> now)
    : m_now(std::move(now))
{
}

CalendarAccess IcsFolderCalendarService::access() const
{
    const QString folder = chosenFolder();
    if (folder.isEmpty())
        return CalendarAccess::notDetermined;
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable() ? CalendarAccess::granted : CalendarAccess::denied;
}

void IcsFolderCalendarService::chooseFolder(const QString& folder)
{
    QSettings().setValue(folderSettingsKey(), folder);
}

std::vector<IcsCalendarFile> IcsFolderCalendarService::readCalendars() const
{
    std::vector<IcsCalendarFile> calendars;
    if (access() != CalendarAccess::granted)
        return calendars;
    const QDir folder(chosenFolder());
    const QFileInfoList files =
        folder.entryInfoList({u"*.ics"_s, u"*.ICS"_s}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        if (auto calendar = IcsCalendarFile::read(file.filePath()))
            calendars.push_back(std::move(*calendar));
    }
    return calendars;
}

std::vector<UpcomingEvent> IcsFolderCalendarService::timedEvents(const QDateTime& from, const QDateTime& to) const
{
    std::vector<UpcomingEvent> events;
    for (const IcsCalendarFile& calendar : readCalendars()) {
        auto occurrences = calendar.occurrences(from, to);
        std::move(occurrences.begin(), occurrences.end(), std::back_inserter(events));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const UpcomingEvent& a, const UpcomingEvent& b) { return a.start < b.start; });
    return events;
}

std::vector<UpcomingEvent> IcsFolderCalendarService::upcomingEvents(int withinHours) const
{
    const QDateTime now = m_now();
    std::vector<UpcomingEvent> events = timedEvents(now, now.addSecs(qint64(withinHours) * 3600));
    std::erase_if(events, [](const UpcomingEvent& event) { return event.attendees.isEmpty() && !event.platform; });
    return events;
}

std::vector<CalendarInfo> IcsFolderCalendarService::calendars() const
{
    std::vector<CalendarInfo> result;
    for (const IcsCalendarFile& calendar : readCalendars())
        result.push_back(calendar.info());
    return result;
}

std::optional<UpcomingEvent> IcsFolderCalendarService::bestMatchingEvent(const QDateTime& start,
                                                                         const QDateTime& end) const
{
    std::optional<UpcomingEvent> best;
    qint64 bestOverlap = 0;
    for (UpcomingEvent& event : timedEvents(start.addSecs(-12 * 3600), end.addSecs(12 * 3600))) {
        const qint64 overlap = overlapSeconds(event, start, end);
        if (overlap > bestOverlap) { // strictly longer: the earlier event wins a tie
            bestOverlap = overlap;
            best = std::move(event);
        }
    }
    return best;
}

} // namespace tessaro
