#include "app/view/UpcomingMeetingsViewModel.h"

#include "app/AppState.h"

namespace tessaro {

namespace {

QHash<QString, QColor> colorsByTitle(const std::vector<CalendarInfo>& calendars)
{
    QHash<QString, QColor> colors;
    for (const CalendarInfo& calendar : calendars) {
        if (!calendar.colorComponents || calendar.colorComponents->size() < 3 || colors.contains(calendar.title))
            continue; // two calendars with one title: the first one's colour stays
        const QList<double>& rgb = *calendar.colorComponents;
        colors.insert(calendar.title, QColor::fromRgbF(float(rgb[0]), float(rgb[1]), float(rgb[2])));
    }
    return colors;
}

UpcomingMeetingsViewModel::Form formFor(CalendarAccess access)
{
    switch (access) {
    case CalendarAccess::granted:
        return UpcomingMeetingsViewModel::Events;
    case CalendarAccess::notDetermined:
        return UpcomingMeetingsViewModel::Connect;
    case CalendarAccess::denied:
        return UpcomingMeetingsViewModel::AccessOff;
    }
    return UpcomingMeetingsViewModel::Connect;
}

} // namespace

UpcomingMeetingsViewModel::UpcomingMeetingsViewModel(AppState& appState, CalendarService& calendar,
                                                     std::function<QDateTime()> now, QObject* parent)
    : QObject(parent)
    , m_appState(appState)
    , m_calendar(calendar)
    , m_now(std::move(now))
    , m_today(new UpcomingEventListModel(appState, this))
    , m_laterDays(new UpcomingEventListModel(appState, this))
{
    connect(&m_appState, &AppState::isRecordingChanged, this, &UpcomingMeetingsViewModel::regroup);
}

QString UpcomingMeetingsViewModel::noticeTitle() const
{
    switch (m_form) {
    case Events:
        return {};
    case Connect:
        return tr("See your upcoming meetings here");
    case AccessOff:
        return tr("Calendar access is off");
    }
    return {};
}

QString UpcomingMeetingsViewModel::noticeMessage() const
{
    switch (m_form) {
    case Events:
        return {};
    case Connect:
        return tr("Velmora can show your next meetings and link recordings to them. Calendar access is read only.");
    case AccessOff:
        return tr("Enable calendar access in Settings to see your upcoming meetings here.");
    }
    return {};
}

QString UpcomingMeetingsViewModel::noticeActionTitle() const
{
    switch (m_form) {
    case Events:
        return {};
    case Connect:
        return tr("Continue");
    case AccessOff:
        return tr("Open Settings");
    }
    return {};
}

void UpcomingMeetingsViewModel::reload()
{
    setForm(formFor(m_calendar.access()));
    if (m_form != Events)
        return;
    m_events = m_calendar.upcomingEvents(windowHours);
    m_calendarColors = colorsByTitle(m_calendar.calendars());
    regroup();
}

void UpcomingMeetingsViewModel::refreshTime()
{
    regroup();
}

void UpcomingMeetingsViewModel::chooseFolder(const QUrl& folder)
{
    m_calendar.chooseFolder(folder.toLocalFile());
    reload();
}

void UpcomingMeetingsViewModel::openSettings()
{
    m_appState.setSidebarSelection(SidebarSection::settings);
}

void UpcomingMeetingsViewModel::setForm(Form form)
{
    if (m_form == form)
        return;
    m_form = form;
    Q_EMIT formChanged();
}

void UpcomingMeetingsViewModel::regroup()
{
    const QDateTime now = m_now();
    const QDate today = now.toLocalTime().date();
    std::vector<UpcomingEvent> todays;
    std::vector<UpcomingEvent> later;
    for (const UpcomingEvent& event : m_events)
        (event.start.toLocalTime().date() == today ? todays : later).push_back(event);
    // Later days in ascending order, each day's events in the calendar's order.
    std::stable_sort(later.begin(), later.end(), [](const UpcomingEvent& a, const UpcomingEvent& b) {
        return a.start.toLocalTime().date() < b.start.toLocalTime().date();
    });

    const bool hadToday = hasToday();
    const bool hadLater = hasLaterDays();
    const bool recording = m_appState.isRecording();
    m_today->setEvents(std::move(todays), m_calendarColors, now, recording);
    m_laterDays->setEvents(std::move(later), m_calendarColors, now, recording);
    if (hadToday != hasToday())
        Q_EMIT hasTodayChanged();
    if (hadLater != hasLaterDays())
        Q_EMIT hasLaterDaysChanged();
}

} // namespace tessaro
