#pragma once

#include "calendar/UpcomingEvent.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tessaro {

class AppState;

/// Calendar event rows of the home screen, each with a record action for that event.
class UpcomingEventListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by UpcomingMeetingsViewModel")

public:
    enum Roles {
        /// The event's identifier, also the row's identity.
        EventIdentifierRole = Qt::UserRole + 1,
        TitleRole,
        /// Start and end as local short times ("10:00 – 10:30").
        TimeTextRole,
        /// The calendar's title; empty when unknown.
        CalendarNameRole,
        /// The calendar's colour; valid only when `HasCalendarColorRole` is true.
        CalendarColorRole,
        HasCalendarColorRole,
        /// "Zoom", "Google Meet", "Microsoft Teams", "Video call"; empty without a platform.
        PlatformRole,
        AttendeeCountRole,
        /// "3 attendees"; empty without attendees.
        AttendeesTextRole,
        /// True while the event runs (start ≤ now < end).
        InProgressRole,
        /// True while the event runs or starts within the next ten minutes.
        RecordProminentRole,
        /// False while a recording is in progress: the row offers no record action.
        CanRecordRole,
        /// The local day of the event's start, as a heading ("Thursday, April 2").
        DayTitleRole,
        /// True for the first row of its day, where the day heading goes.
        FirstOfDayRole,
    };
    Q_ENUM(Roles)

    /// `appState` receives the recording requests of the rows.
    explicit UpcomingEventListModel(AppState& appState, QObject* parent = nullptr);

    /// Shows `events` as they stand at `now`, with calendar colours by calendar title. Rows keep
    /// their identity when the same events come again, so only the changed roles are announced.
    void setEvents(std::vector<UpcomingEvent> events, const QHash<QString, QColor>& colors, const QDateTime& now,
                   bool recording);

    /// The event of a row.
    const UpcomingEvent& event(int row) const { return m_rows.at(std::size_t(row)).event; }

    /// Asks for a video-call recording of the row's event.
    Q_INVOKABLE void record(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        UpcomingEvent event;
        QString timeText;
        QString calendarName;
        QColor calendarColor;
        QString platform;
        QString attendeesText;
        bool inProgress = false;
        bool recordProminent = false;
        bool canRecord = true;
        QString dayTitle;
        bool firstOfDay = false;
    };
    static std::vector<Row> rowsFor(std::vector<UpcomingEvent> events, const QHash<QString, QColor>& colors,
                                    const QDateTime& now, bool recording);

    AppState& m_appState;
    std::vector<Row> m_rows;
};

} // namespace tessaro
