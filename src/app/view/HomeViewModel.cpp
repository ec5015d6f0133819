#include "app/view/HomeViewModel.h"

#include "app/AppState.h"
#include "meetingviews/FirstAppearanceSet.h"
#include "app/view/HomeRecordingRequest.h"
#include "app/view/HomeTexts.h"

#include <QGuiApplication>
#include <QSettings>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// How long after the screen's creation cards still play their entrance.
constexpr int cardEntranceWindowMs = 500;

} // namespace

HomeViewModel::HomeViewModel(AppState& appState, CalendarService& calendar, IntelligenceStatusSource& intelligence,
                             FirstAppearanceSet& entrances, std::function<QDateTime()> now, QObject* parent)
    : QObject(parent)
    , m_appState(appState)
    , m_entrances(entrances)
    , m_now(std::move(now))
    , m_intelligence(new IntelligenceBannerViewModel(intelligence, this))
    , m_imminent(new ImminentMeetingViewModel(appState, this))
    , m_upcoming(new UpcomingMeetingsViewModel(appState, calendar, m_now, this))
    , m_recent(new RecentMeetingsModel(appState, this))
{
    connect(&m_appState, &AppState::isRecordingChanged, this, &HomeViewModel::isRecordingChanged);
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                activate();
        });
    }
    m_minuteTimer.setSingleShot(true);
    connect(&m_minuteTimer, &QTimer::timeout, this, [this] {
        refreshTime();
        scheduleNextMinute();
    });
    refreshTime();
    scheduleNextMinute();
}

QString HomeViewModel::recordMode() const
{
    return rawValue(storedRecordMode());
}

MeetingMode HomeViewModel::storedRecordMode() const
{
    const QString stored = QSettings().value(recordModeSettingsKey()).toString();
    return fromRawValue<MeetingMode>(stored).value_or(MeetingMode::videoCall);
}

QString HomeViewModel::recordModeDescription() const
{
    switch (storedRecordMode()) {
    case MeetingMode::videoCall:
        return tr("Captures your microphone and the meeting audio (Meet, Teams, Zoom) in separate tracks.");
    case MeetingMode::inPerson:
        return tr("Records the room using only your microphone. Ideal for face-to-face meetings.");
    }
    return {};
}

bool HomeViewModel::isRecording() const
{
    return m_appState.isRecording();
}

QString HomeViewModel::recordButtonText() const
{
    return isRecording() ? tr("Back to the recording") : tr("Record");
}

QString HomeViewModel::recordButtonHint() const
{
    return isRecording() ? tr("Opens the recording in progress") : tr("Starts recording right away");
}

void HomeViewModel::appear()
{
    if (m_entrances.insert(u"home"_s)) {
        m_cardEntranceActive = true;
        Q_EMIT cardEntranceActiveChanged();
        QTimer::singleShot(cardEntranceWindowMs, this, [this] {
            m_cardEntranceActive = false;
            Q_EMIT cardEntranceActiveChanged();
        });
    }
    activate();
}

void HomeViewModel::activate()
{
    m_intelligence->refresh();
    m_upcoming->reload();
}

void HomeViewModel::chooseRecordMode(const QString& mode)
{
    const auto chosen = fromRawValue<MeetingMode>(mode);
    if (!chosen || *chosen == storedRecordMode())
        return;
    QSettings().setValue(recordModeSettingsKey(), rawValue(*chosen));
    Q_EMIT recordModeChanged();
}

void HomeViewModel::record()
{
    requestRecording(m_appState, std::nullopt, storedRecordMode());
}

void HomeViewModel::refreshTime()
{
    const QDateTime now = m_now().toLocalTime();
    const QString greeting = greetingForHour(now.time().hour());
    if (greeting != m_greeting) {
        m_greeting = greeting;
        Q_EMIT greetingChanged();
    }
    const QString date = dayTitle(now.date());
    if (date != m_dateText) {
        m_dateText = date;
        Q_EMIT dateTextChanged();
    }
    m_upcoming->refreshTime();
}

void HomeViewModel::scheduleNextMinute()
{
    // Fire just after the start of the next minute, so that 05:00 greets with "Good morning".
    const QTime time = m_now().toLocalTime().time();
    const int intoMinute = time.second() * 1000 + time.msec();
    m_minuteTimer.start(60'000 - intoMinute + 50);
}

} // namespace tessaro
