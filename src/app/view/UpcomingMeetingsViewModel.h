#pragma once

#include "app/view/UpcomingEventListModel.h"
#include "calendar/CalendarService.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaro {

class AppState;

/// The home screen's calendar panel: today's meetings, the following days' meetings grouped by
/// day, or a notice that leads to calendar access.
class UpcomingMeetingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeViewModel")

    /// What the panel shows, from the calendar access of the last load.
    Q_PROPERTY(Form form READ form NOTIFY formChanged)
    /// The notice's title; empty in the events form.
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY formChanged)
    /// The notice's explanation; empty in the events form.
    Q_PROPERTY(QString noticeMessage READ noticeMessage NOTIFY formChanged)
    /// The notice's button ("Continue", "Open Settings"); empty in the events form.
    Q_PROPERTY(QString noticeActionTitle READ noticeActionTitle NOTIFY formChanged)
    /// Today's meetings, in the calendar's order.
    Q_PROPERTY(UpcomingEventListModel* today READ today CONSTANT)
    /// The meetings of later days, in ascending day order; each day's first row carries its heading.
    Q_PROPERTY(UpcomingEventListModel* laterDays READ laterDays CONSTANT)
    /// False when today has no meetings: "No meetings today." is shown.
    Q_PROPERTY(bool hasToday READ hasToday NOTIFY hasTodayChanged)
    /// True when a later day has meetings: the "Upcoming days" section is shown.
    Q_PROPERTY(bool hasLaterDays READ hasLaterDays NOTIFY hasLaterDaysChanged)

public:
    /// The panel's forms.
    enum Form {
        Events,    ///< access granted: the meetings
        Connect,   ///< no calendar folder chosen yet: an invitation to choose one
        AccessOff, ///< the chosen folder cannot be read: a pointer to the settings
    };
    Q_ENUM(Form)

    /// Hours ahead the panel shows.
    static constexpr int windowHours = 168;

    /// `now` places the rows in time; `appState` receives recording and navigation requests.
    UpcomingMeetingsViewModel(AppState& appState, CalendarService& calendar, std::function<QDateTime()> now,
                              QObject* parent = nullptr);

    Form form() const { return m_form; }
    QString noticeTitle() const;
    QString noticeMessage() const;
    QString noticeActionTitle() const;
    UpcomingEventListModel* today() const { return m_today; }
    UpcomingEventListModel* laterDays() const { return m_laterDays; }
    bool hasToday() const { return m_today->rowCount() > 0; }
    bool hasLaterDays() const { return m_laterDays->rowCount() > 0; }

    /// Asks for calendar access and, when granted, loads the meetings and calendar colours again.
    /// Without access the last meetings are kept (but not shown).
    void reload();
    /// Places the loaded meetings at the clock's current time (today's set, progress, prominence).
    void refreshTime();

    /// The user chose the folder of their calendar files ("Continue"): grants access and reloads.
    Q_INVOKABLE void chooseFolder(const QUrl& folder);
    /// Shows the application's settings ("Open Settings").
    Q_INVOKABLE void openSettings();

Q_SIGNALS:
    void formChanged();
    void hasTodayChanged();
    void hasLaterDaysChanged();

private:
    void setForm(Form form);
    void regroup();

    AppState& m_appState;
    CalendarService& m_calendar;
    const std::function<QDateTime()> m_now;
    UpcomingEventListModel* m_today;
    UpcomingEventListModel* m_laterDays;
    Form m_form = Events;
    std::vector<UpcomingEvent> m_events;
    QHash<QString, QColor> m_calendarColors;
};

} // namespace tessaro
