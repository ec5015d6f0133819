#pragma once

#include "app/view/ImminentMeetingViewModel.h"
#include "app/view/IntelligenceBannerViewModel.h"
#include "app/view/RecentMeetingsModel.h"
#include "app/view/UpcomingMeetingsViewModel.h"
#include "store/MeetingEnums.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaro {

class AppState;
class FirstAppearanceSet;
class IntelligenceStatusSource;

/// The home screen: the greeting, the record card and the screen's sections, which it refreshes
/// when the screen appears, when the application comes to the front and at every minute.
class HomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application with its services")

    /// "Good morning", "Good afternoon" or "Good evening" for the clock's hour; changes on the minute.
    Q_PROPERTY(QString greeting READ greeting NOTIFY greetingChanged)
    /// Today's weekday, day and month in the user's locale ("Wednesday, April 1").
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateTextChanged)
    /// The record card's meeting type, "videoCall" or "inPerson"; kept across launches.
    Q_PROPERTY(QString recordMode READ recordMode NOTIFY recordModeChanged)
    /// What the chosen meeting type records.
    Q_PROPERTY(QString recordModeDescription READ recordModeDescription NOTIFY recordModeChanged)
    /// True while a recording is starting, running, paused or stopping.
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    /// The record button's text: "Record", or "Back to the recording" while recording.
    Q_PROPERTY(QString recordButtonText READ recordButtonText NOTIFY isRecordingChanged)
    /// The record button's accessibility hint.
    Q_PROPERTY(QString recordButtonHint READ recordButtonHint NOTIFY isRecordingChanged)
    /// True during the first half second after the home screen first appeared in this run: cards
    /// that appear meanwhile animate in.
    Q_PROPERTY(bool cardEntranceActive READ cardEntranceActive NOTIFY cardEntranceActiveChanged)
    /// The on-device AI banner.
    Q_PROPERTY(IntelligenceBannerViewModel* intelligence READ intelligence CONSTANT)
    /// The card of the calendar meeting about to start.
    Q_PROPERTY(ImminentMeetingViewModel* imminent READ imminent CONSTANT)
    /// The calendar panel.
    Q_PROPERTY(UpcomingMeetingsViewModel* upcoming READ upcoming CONSTANT)
    /// The five most recent meetings.
    Q_PROPERTY(RecentMeetingsModel* recent READ recent CONSTANT)

public:
    /// The settings key of the record card's meeting type.
    static QString recordModeSettingsKey() { return QStringLiteral("homeRecordMode"); }

    /// `entrances` tells whether the home screen appears for the first time in this run; `now` is
    /// the clock of the greeting, the date and the calendar rows.
    HomeViewModel(AppState& appState, CalendarService& calendar, IntelligenceStatusSource& intelligence,
                  FirstAppearanceSet& entrances, std::function<QDateTime()> now, QObject* parent = nullptr);

    const QString& greeting() const { return m_greeting; }
    const QString& dateText() const { return m_dateText; }
    QString recordMode() const;
    QString recordModeDescription() const;
    bool isRecording() const;
    QString recordButtonText() const;
    QString recordButtonHint() const;
    bool cardEntranceActive() const { return m_cardEntranceActive; }
    IntelligenceBannerViewModel* intelligence() const { return m_intelligence; }
    ImminentMeetingViewModel* imminent() const { return m_imminent; }
    UpcomingMeetingsViewModel* upcoming() const { return m_upcoming; }
    RecentMeetingsModel* recent() const { return m_recent; }

    /// The stored meeting type; video call when none or an unknown value is stored.
    MeetingMode storedRecordMode() const;

    /// The screen appeared: on its first appearance of the run the cards animate in; then as `activate()`.
    Q_INVOKABLE void appear();
    /// The application came to the front: reloads the calendar and reads the language model's status again.
    Q_INVOKABLE void activate();
    /// Stores the meeting type chosen on the record card ("videoCall" or "inPerson"; others are ignored).
    Q_INVOKABLE void chooseRecordMode(const QString& mode);
    /// The record button and the first-meeting invitation: a recording of the chosen type with
    /// no calendar event, or back to the recording in progress.
    Q_INVOKABLE void record();
    /// Reads the clock again: greeting, date, and the calendar rows' places in time.
    void refreshTime();

Q_SIGNALS:
    void greetingChanged();
    void dateTextChanged();
    void recordModeChanged();
    void isRecordingChanged();
    void cardEntranceActiveChanged();

private:
    void scheduleNextMinute();

    AppState& m_appState;
    FirstAppearanceSet& m_entrances;
    const std::function<QDateTime()> m_now;
    IntelligenceBannerViewModel* m_intelligence;
    ImminentMeetingViewModel* m_imminent;
    UpcomingMeetingsViewModel* m_upcoming;
    RecentMeetingsModel* m_recent;
    QString m_greeting;
    QString m_dateText;
    bool m_cardEntranceActive = false;
    QTimer m_minuteTimer;
};

} // namespace tessaro
