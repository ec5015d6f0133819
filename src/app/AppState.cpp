#include "app/AppState.h"

#include "app/InterruptedRecording.h"
#include "app/internal/AppLogging.h"

#include "calendar/CalendarService.h"
#include "memory/MeetingMemoryService.h"
#include "processing/MeetingProcessor.h"
#include "recording/AudioImport.h"
#include "transcription/LanguageCatalog.h"
#include "transcription/SpeechLocale.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <set>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// Assigns and notifies only when the value changes.
template <class T, class Signal>
void assign(AppState* state, T& field, T value, Signal signal)
{
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT(state->*signal)();
}

} // namespace

EventMonitorSource EventMonitorSource::system(const CalendarService& calendar)
{
    return {
        .calendar = &calendar,
        .now = [] { return QDateTime::currentDateTime(); },
        .repeat =
            [](std::chrono::milliseconds interval, std::function<void()> tick) -> std::unique_ptr<QObject> {
            auto timer = std::make_unique<QTimer>();
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(tick));
            timer->start(interval);
            return timer;
        },
    };
}

AppState::AppState(PersistenceStore& store, FileStore fileStore, MeetingProcessor* processing, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_fileStore(std::move(fileStore))
    , m_processing(processing)
{
}

AppState::~AppState() = default;

void AppState::setMemory(std::unique_ptr<MeetingMemoryService> memory)
{
    m_memory = std::move(memory);
}

void AppState::setSidebarSelection(std::optional<SidebarSection> section)
{
    if (section == m_sidebarSelection)
        return;
    // A section is always entered at its root page.
    setSettingsPage(SettingsPage::overview);
    m_sidebarSelection = section;
    Q_EMIT sidebarSelectionChanged();
}

QString AppState::sidebarSelectionName() const
{
    return m_sidebarSelection ? rawValue(*m_sidebarSelection) : QString();
}

void AppState::setSidebarSelectionName(const QString& name)
{
    setSidebarSelection(fromRawValue<SidebarSection>(name));
}

void AppState::setMeetingSearchText(const QString& text)
{
    assign(this, m_meetingSearchText, text, &AppState::meetingSearchTextChanged);
}

void AppState::resetNavigation()
{
    m_navigationResetID = QUuid::createUuid();
    Q_EMIT navigationResetIDChanged();
    setSettingsPage(SettingsPage::overview);
}

void AppState::setSettingsPage(SettingsPage page)
{
    assign(this, m_settingsPage, page, &AppState::settingsPageChanged);
}

void AppState::setPendingEvent(std::optional<UpcomingEvent> event)
{
    assign(this, m_pendingEvent, std::move(event), &AppState::pendingEventChanged);
}

void AppState::setPendingTeamContext(std::optional<TeamRecordingContext> context)
{
    assign(this, m_pendingTeamContext, std::move(context), &AppState::pendingTeamContextChanged);
}

void AppState::setPendingAgendaNotes(std::optional<QString> notes)
{
    assign(this, m_pendingAgendaNotes, std::move(notes), &AppState::pendingAgendaNotesChanged);
}

void AppState::setQuickRecordMode(std::optional<MeetingMode> mode)
{
    assign(this, m_quickRecordMode, mode, &AppState::quickRecordModeChanged);
}

void AppState::setPendingRecordingTitle(std::optional<QString> title)
{
    assign(this, m_pendingRecordingTitle, std::move(title), &AppState::pendingRecordingTitleChanged);
}

void AppState::setStartRecordingRequested(bool requested)
{
    assign(this, m_startRecordingRequested, requested, &AppState::startRecordingRequestedChanged);
}

void AppState::setMeetingToOpen(std::optional<QUuid> id)
{
    assign(this, m_meetingToOpen, id, &AppState::meetingToOpenChanged);
}

void AppState::setMeetingAskToOpen(std::optional<QUuid> id)
{
    assign(this, m_meetingAskToOpen, id, &AppState::meetingAskToOpenChanged);
}

void AppState::setAskAllMeetingsRequest(bool requested)
{
    assign(this, m_askAllMeetingsRequest, requested, &AppState::askAllMeetingsRequestChanged);
}

void AppState::setImminentEvent(std::optional<UpcomingEvent> event)
{
    assign(this, m_imminentEvent, std::move(event), &AppState::imminentEventChanged);
}

void AppState::setActiveRecording(RecordingSessionState* session)
{
    if (m_activeRecording == session)
        return;
    const bool wasRecording = isRecording();
    m_activeRecording = session;
    Q_EMIT activeRecordingChanged();
    if (wasRecording != isRecording())
        Q_EMIT isRecordingChanged();
}

void AppState::noteRecordingPhaseChanged()
{
    Q_EMIT isRecordingChanged();
}

bool AppState::isRecording() const
{
    if (!m_activeRecording)
        return false;
    using Phase = RecordingSessionState::Phase;
    switch (m_activeRecording->phase()) {
    case Phase::starting:
    case Phase::recording:
    case Phase::paused:
    case Phase::stopping:
        return true;
    case Phase::idle:
    case Phase::finished:
    case Phase::failed:
        return false;
    }
    return false;
}

void AppState::startRecording(const UpcomingEvent& event)
{
    setSidebarSelection(SidebarSection::record);
    if (isRecording())
        return;
    setPendingEvent(event);
    setStartRecordingRequested(true);
}

void AppState::openAsk(std::optional<QUuid> meetingID)
{
    setSidebarSelection(SidebarSection::meetings);
    resetNavigation();
    if (meetingID)
        setMeetingAskToOpen(meetingID);
    else
        setAskAllMeetingsRequest(true);
}

void AppState::openMeeting(const QUuid& meetingID)
{
    setSidebarSelection(SidebarSection::meetings);
    resetNavigation();
    setMeetingToOpen(meetingID);
}

bool AppState::canStartRecording() const
{
    // No update can be mandatory before the updater exists in this program.
    return !startRefusal();
}

std::optional<QString> AppState::startRefusal() const
{
    // A damaged library is open read-only: a new meeting could never be saved into it.
    if (m_store.context().isReadOnly())
        return QCoreApplication::translate("AppState",
                                           "The library is damaged and open read-only, so nothing new can be added to it.");
    return std::nullopt;
}

std::optional<QString> AppState::transcriptionLanguage() const
{
    QSettings defaults;
    return LanguageCatalog::currentTranscriptionLanguage(defaults, SpeechLocale::system());
}

std::expected<void, StoreError> AppState::deleteMeeting(const std::shared_ptr<Meeting>& meeting)
{
    if (m_processing)
        m_processing->cancel(meeting->id);
    return m_store.deleteMeeting(meeting);
}

void AppState::recoverInterruptedRecordings()
{
    // A library opened read-only is damaged: what recovery reads from it cannot be trusted, and
    // nothing may be written to it.
    if (m_store.context().isReadOnly()) {
        qCInfo(lcApp) << "Biblioteca abierta solo para lectura: no se recuperan grabaciones interrumpidas";
        return;
    }
    const auto meetings = m_store.fetchMeetings();
    if (!meetings)
        return;
    const QString interrupted =
        QCoreApplication::translate("AppState", "The recording was interrupted before any audio could be saved.");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<QUuid> toProcess;
    std::set<QUuid> known;
    auto markFailed = [&](const std::shared_ptr<Meeting>& meeting) {
        meeting->set(&Meeting::status, MeetingStatus::failed);
        meeting->set(&Meeting::failureReason, interrupted);
        meeting->set(&Meeting::updatedAt, now);
    };
    for (const auto& meeting : *meetings) {
        known.insert(meeting->id);
        switch (meeting->status) {
        case MeetingStatus::processingTranscription:
        case MeetingStatus::processingAI: {
            if (m_processing && m_processing->isProcessing(meeting->id))
                break;
            const bool canResume = hasLocalAudio(*meeting, m_fileStore) || !meeting->segments().empty();
            if (!canResume)
                markFailed(meeting); // nothing left to process: it would wait forever
            else if (m_processing)
                toProcess.push_back(meeting->id);
            break;
        }
        case MeetingStatus::recording:
        case MeetingStatus::paused:
            // What reached the disk is kept and goes on as a stopped recording would.
            if (completeInterruptedRecording(*meeting, m_fileStore, now)) {
                qCInfo(lcApp) << "Grabación interrumpida recuperada:" << meeting->id;
                toProcess.push_back(meeting->id);
            } else {
                markFailed(meeting);
            }
            break;
        case MeetingStatus::scheduled:
        case MeetingStatus::ready:
        case MeetingStatus::failed:
            break;
        }
    }
    // A folder with audio that no meeting names (a lost or replaced library) comes back as a meeting.
    for (const QUuid& id : m_fileStore.meetingFolders()) {
        if (known.contains(id))
            continue;
        if (auto meeting = meetingForOrphanFolder(id, m_fileStore, now)) {
            qCInfo(lcApp) << "Reunión recuperada de su carpeta:" << id;
            m_store.context().insert(meeting);
            toProcess.push_back(id);
        }
    }
    if (auto saved = m_store.save(); !saved) {
        // Everything pending is this recovery's: the launch has changed nothing else yet.
        m_store.context().discardChanges();
        reportSaveError(saved.error());
        return;
    }
    // Processing reads the meetings from the store, as saved.
    if (m_processing) {
        for (const QUuid& id : toProcess)
            m_processing->process(id);
    }
}

void AppState::reportSaveError(const StoreError& error)
{
    qCWarning(lcApp) << "No se pudo guardar:" << error.description();
    if (m_saveErrorMessage == error.message())
        return;
    m_saveErrorMessage = error.message();
    Q_EMIT saveErrorMessageChanged();
}

void AppState::dismissSaveError()
{
    if (m_saveErrorMessage.isEmpty())
        return;
    m_saveErrorMessage.clear();
    Q_EMIT saveErrorMessageChanged();
}

void AppState::startEventMonitor()
{
    using namespace std::chrono_literals;
    if (m_eventMonitor || !m_eventMonitorSource.calendar)
        return;
    m_eventMonitor = m_eventMonitorSource.repeat(60s, [this] { refreshImminentEvent(); });
    refreshImminentEvent();
}

void AppState::refreshImminentEvent()
{
    const EventMonitorSource& source = m_eventMonitorSource;
    if (!source.calendar || source.calendar->access() != CalendarAccess::granted) {
        setImminentEvent(std::nullopt);
        return;
    }
    constexpr qint64 startWindowMs = 600'000;
    const QDateTime now = source.now();
    const std::vector<UpcomingEvent> events = source.calendar->upcomingEvents(2);
    const auto imminent = std::find_if(events.begin(), events.end(), [&now](const UpcomingEvent& event) {
        if (event.start > now)
            return now.msecsTo(event.start) < startWindowMs;
        return event.end > now; // under way
    });
    setImminentEvent(imminent == events.end() ? std::nullopt : std::optional(*imminent));
}

void AppState::finishRecording(const std::shared_ptr<Meeting>& meeting)
{
    const std::optional<UpcomingEvent> event = m_pendingEvent;
    setPendingEvent(std::nullopt);
    setPendingTeamContext(std::nullopt);
    // Linking happens after the caller has returned, as the record screen expects; processing
    // starts only once the event's title is in place.
    QTimer::singleShot(0, this, [this, meeting, event] {
        attachCalendarEvent(*meeting, event);
        if (m_processing)
            m_processing->process(meeting->id);
    });
}

void AppState::attachCalendarEvent(Meeting& meeting, const std::optional<UpcomingEvent>& event)
{
    if (meeting.calendarRef)
        return;
    const QDateTime start = meeting.startedAt;
    QDateTime end = meeting.endedAt.value_or(QDateTime::currentDateTimeUtc());
    if (end < start)
        end = start;
    std::optional<UpcomingEvent> chosen = event;
    if (!chosen && m_eventMatcher)
        chosen = m_eventMatcher(start, end);
    if (!chosen)
        return;
    std::optional<QString> platform;
    if (chosen->platform)
        platform = rawValue(*chosen->platform);
    meeting.calendarRef.set(std::make_shared<CalendarEventRef>(QUuid::createUuid(), chosen->eventIdentifier,
                                                               chosen->calendarTitle, chosen->attendees, platform));
    meeting.set(&Meeting::title, chosen->title);
    meeting.set(&Meeting::titleIsAutomatic, false);
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    if (auto saved = m_store.save(); !saved) {
        meeting.discardChanges();
        reportSaveError(saved.error());
    }
}

void AppState::importAudio(const QString& filePath, std::function<void(std::optional<QString>)> done)
{
    if (!canStartRecording() || !m_importer) {
        done(startRefusal());
        return;
    }
    QString device = QSysInfo::machineHostName();
    if (device.isEmpty())
        device = QCoreApplication::translate("AppState", "Computer");
    auto* watcher = new QFutureWatcher<ImportOutcome>(this);
    connect(watcher, &QFutureWatcher<ImportOutcome>::finished, this, [this, watcher, done = std::move(done)] {
        watcher->deleteLater();
        const QFuture<ImportOutcome> future = watcher->future();
        if (future.resultCount() == 0) {
            done(std::nullopt); // cancelled by the user
            return;
        }
        const ImportOutcome outcome = future.result();
        if (!outcome) {
            done(outcome.error().message());
            return;
        }
        const auto meeting = outcome->makeMeeting();
        m_store.context().insert(meeting);
        if (auto saved = m_store.save(); !saved) {
            // The meeting does not exist without its record: its copied audio goes too.
            meeting->discardChanges();
            if (auto removed = m_fileStore.removeDirectory(meeting->id); !removed)
                qCWarning(lcApp) << "No se pudo borrar el audio importado:" << removed.error().description();
            done(saved.error().message());
            return;
        }
        setPendingTeamContext(std::nullopt);
        if (m_processing)
            m_processing->process(meeting->id);
        setSidebarSelection(SidebarSection::meetings);
        done(std::nullopt);
    });
    watcher->setFuture(
        m_importer->importFile(ImportRequest{filePath, device, false, std::nullopt, transcriptionLanguage()}));
}

} // namespace tessaro
