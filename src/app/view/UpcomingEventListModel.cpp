#include "app/view/UpcomingEventListModel.h"

#include "app/AppState.h"
#include "app/view/HomeRecordingRequest.h"
#include "app/view/HomeTexts.h"

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// A meeting that starts within this many seconds gets the prominent record button.
constexpr qint64 prominenceSeconds = 600;

QString timeText(const UpcomingEvent& event)
{
    //: Start and end time of a calendar event, e.g. "10:00 – 10:30"
    return UpcomingEventListModel::tr("%1 – %2")
        .arg(shortTime(event.start.toLocalTime().time()), shortTime(event.end.toLocalTime().time()));
}

QString attendeesText(int count)
{
    if (count == 0)
        return {};
    //: Number of people invited to a calendar event, e.g. "3 attendees"
    return UpcomingEventListModel::tr("%n attendees", nullptr, count);
}

} // namespace

UpcomingEventListModel::UpcomingEventListModel(AppState& appState, QObject* parent)
    : QAbstractListModel(parent)
    , m_appState(appState)
{
}

std::vector<UpcomingEventListModel::Row> UpcomingEventListModel::rowsFor(std::vector<UpcomingEvent> events,
                                                                         const QHash<QString, QColor>& colors,
                                                                         const QDateTime& now, bool recording)
{
    std::vector<Row> rows;
    rows.reserve(events.size());
    QDate previousDay;
    for (UpcomingEvent& event : events) {
        Row row;
        row.timeText = timeText(event);
        row.calendarName = event.calendarTitle.value_or(QString());
        row.calendarColor = colors.value(row.calendarName);
        row.platform = event.platform ? platformLabel(*event.platform) : QString();
        row.attendeesText = attendeesText(int(event.attendees.size()));
        row.inProgress = event.start <= now && now < event.end;
        const qint64 secondsToStart = now.secsTo(event.start);
        row.recordProminent = row.inProgress || (event.start > now && secondsToStart < prominenceSeconds);
        row.canRecord = !recording;
        const QDate day = event.start.toLocalTime().date();
        row.dayTitle = dayTitle(day);
        row.firstOfDay = day != previousDay;
        previousDay = day;
        row.event = std::move(event);
        rows.push_back(std::move(row));
    }
    return rows;
}

void UpcomingEventListModel::setEvents(std::vector<UpcomingEvent> events, const QHash<QString, QColor>& colors,
                                       const QDateTime& now, bool recording)
{
    std::vector<Row> rows = rowsFor(std::move(events), colors, now, recording);
    const bool sameRows = std::equal(rows.begin(), rows.end(), m_rows.begin(), m_rows.end(),
                                     [](const Row& a, const Row& b) { return a.event == b.event; });
    if (!sameRows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    // The same events a minute later: only the time-dependent roles can differ.
    m_rows = std::move(rows);
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void UpcomingEventListModel::record(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    requestRecording(m_appState, m_rows[std::size_t(row)].event, MeetingMode::videoCall);
}

int UpcomingEventListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant UpcomingEventListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case EventIdentifierRole:
        return row.event.eventIdentifier;
    case Qt::DisplayRole:
    case TitleRole:
        return row.event.title;
    case TimeTextRole:
        return row.timeText;
    case CalendarNameRole:
        return row.calendarName;
    case CalendarColorRole:
        return row.calendarColor;
    case HasCalendarColorRole:
        return row.calendarColor.isValid();
    case PlatformRole:
        return row.platform;
    case AttendeeCountRole:
        return int(row.event.attendees.size());
    case AttendeesTextRole:
        return row.attendeesText;
    case InProgressRole:
        return row.inProgress;
    case RecordProminentRole:
        return row.recordProminent;
    case CanRecordRole:
        return row.canRecord;
    case DayTitleRole:
        return row.dayTitle;
    case FirstOfDayRole:
        return row.firstOfDay;
    default:
        return {};
    }
}

QHash<int, QByteArray> UpcomingEventListModel::roleNames() const
{
    return {
        {EventIdentifierRole, "eventIdentifier"},
        {TitleRole, "title"},
        {TimeTextRole, "timeText"},
        {CalendarNameRole, "calendarName"},
        {CalendarColorRole, "calendarColor"},
        {HasCalendarColorRole, "hasCalendarColor"},
        {PlatformRole, "platform"},
        {AttendeeCountRole, "attendeeCount"},
        {AttendeesTextRole, "attendeesText"},
        {InProgressRole, "inProgress"},
        {RecordProminentRole, "recordProminent"},
        {CanRecordRole, "canRecord"},
        {DayTitleRole, "dayTitle"},
        {FirstOfDayRole, "firstOfDay"},
    };
}

} // namespace tessaro
