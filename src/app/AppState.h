#pragma once

#include "calendar/UpcomingEvent.h"
#include "store/FileStore.h"
#include "store/MeetingEnums.h"
#include "store/PersistenceStore.h"

#include <QObject>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tessaro {

class AudioImporter;
class CalendarService;
class MeetingMemoryService;
class MeetingProcessor;

/// The sections of the main window's sidebar.
enum class SidebarSection { home, meetings, calendar, record, teams, settings };
template <>
struct EnumNames<SidebarSection> {
    static constexpr auto names = storedNames("home", "meetings", "calendar", "record", "teams", "settings");
};

/// The pages of the Settings section: its overview and the screens it leads to.
enum class SettingsPage { overview, diagnostics };
template <>
struct EnumNames<SettingsPage> {
    static constexpr auto names = storedNames("overview", "diagnostics");
};

/// The "appearance" setting.
enum class AppearancePreference { system, light, dark };
template <>
struct EnumNames<AppearancePreference> {
    static constexpr auto names = storedNames("system", "light", "dark");
};

/// The workspace context of a recording that is about to be made.
struct TeamRecordingContext {
    std::optional<QString> accountId;
    std::optional<QString> projectId;
    std::optional<QString> meetingKind;
    std::optional<QString> templateId;
    std::optional<QString> visibility;
    std::optional<QString> channelId;
    std::optional<QString> ritualId;

    bool operator==(const TeamRecordingContext&) const = default;
};

/// What the imminent-event monitor reads: the calendar, the clock and a repeating timer.
struct EventMonitorSource {
    const CalendarService* calendar = nullptr;
    std::function<QDateTime()> now;
    /// Calls `tick` every `interval` on this thread until the returned object is destroyed.
    std::function<std::unique_ptr<QObject>(std::chrono::milliseconds interval, std::function<void()> tick)> repeat;

    /// The system clock and a timer over `calendar`.
    static EventMonitorSource system(const CalendarService& calendar);
};

/// Where a recording session stands, as the shell needs to know it.
class RecordingSessionState {
public:
    enum class Phase { idle, starting, recording, paused, stopping, finished, failed };
    virtual ~RecordingSessionState() = default;
    virtual Phase phase() const = 0;
    /// Stops the recording and keeps what was recorded, as the Stop button does.
    virtual void stop() = 0;
};

/// The single observable state of the application: the long-lived services, the main window's
/// navigation and the one-shot requests that screens hand each other. A requester sets a request
/// field; the screen that can act on it observes it, acts and resets it. Main thread only.
class AppState : public QObject {
    Q_OBJECT
    /// Selected sidebar section as its raw value ("home", …); "" when nothing is selected.
    Q_PROPERTY(QString sidebarSelection READ sidebarSelectionName WRITE setSidebarSelectionName NOTIFY
                   sidebarSelectionChanged)
    /// The main window's search text.
    Q_PROPERTY(QString meetingSearchText READ meetingSearchText WRITE setMeetingSearchText NOTIFY
                   meetingSearchTextChanged)
    /// Identity of the detail column's navigation; a new value returns it to its root.
    Q_PROPERTY(QUuid navigationResetID READ navigationResetID NOTIFY navigationResetIDChanged)
    /// The page the Settings section shows: "overview" or "diagnostics". Back to "overview"
    /// whenever the section changes or the navigation is reset.
    Q_PROPERTY(QString settingsPage READ settingsPageName NOTIFY settingsPageChanged)
    /// True while a recording is starting, running, paused or stopping.
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    /// The message of the last change that could not be saved (and was taken back); "" for none.
    Q_PROPERTY(QString saveErrorMessage READ saveErrorMessage NOTIFY saveErrorMessageChanged)

public:
    AppState(PersistenceStore& store, FileStore fileStore, MeetingProcessor* processing, QObject* parent = nullptr);
    ~AppState() override;

    PersistenceStore& store() const { return m_store; }
    const FileStore& fileStore() const { return m_fileStore; }
    /// The processing pipeline; none in builds without it.
    MeetingProcessor* processing() const { return m_processing; }
    /// The memory across meetings that searches and relates them; none until one is handed over.
    MeetingMemoryService* memory() const { return m_memory.get(); }
    void setMemory(std::unique_ptr<MeetingMemoryService> memory);

    std::optional<SidebarSection> sidebarSelection() const { return m_sidebarSelection; }
    void setSidebarSelection(std::optional<SidebarSection> section);
    QString sidebarSelectionName() const;
    void setSidebarSelectionName(const QString& name);

    const QString& meetingSearchText() const { return m_meetingSearchText; }
    void setMeetingSearchText(const QString& text);

    QUuid navigationResetID() const { return m_navigationResetID; }
    /// Returns the detail column to the root screen of the selected section.
    void resetNavigation();

    SettingsPage settingsPage() const { return m_settingsPage; }
    void setSettingsPage(SettingsPage page);
    QString settingsPageName() const { return rawValue(m_settingsPage); }

    const std::optional<UpcomingEvent>& pendingEvent() const { return m_pendingEvent; }
    void setPendingEvent(std::optional<UpcomingEvent> event);
    const std::optional<TeamRecordingContext>& pendingTeamContext() const { return m_pendingTeamContext; }
    void setPendingTeamContext(std::optional<TeamRecordingContext> context);
    const std::optional<QString>& pendingAgendaNotes() const { return m_pendingAgendaNotes; }
    void setPendingAgendaNotes(std::optional<QString> notes);
    std::optional<MeetingMode> quickRecordMode() const { return m_quickRecordMode; }
    void setQuickRecordMode(std::optional<MeetingMode> mode);
    const std::optional<QString>& pendingRecordingTitle() const { return m_pendingRecordingTitle; }
    void setPendingRecordingTitle(std::optional<QString> title);
    bool startRecordingRequested() const { return m_startRecordingRequested; }
    void setStartRecordingRequested(bool requested);
    std::optional<QUuid> meetingToOpen() const { return m_meetingToOpen; }
    void setMeetingToOpen(std::optional<QUuid> id);
    std::optional<QUuid> meetingAskToOpen() const { return m_meetingAskToOpen; }
    void setMeetingAskToOpen(std::optional<QUuid> id);
    bool askAllMeetingsRequest() const { return m_askAllMeetingsRequest; }
    void setAskAllMeetingsRequest(bool requested);
    const std::optional<UpcomingEvent>& imminentEvent() const { return m_imminentEvent; }
    void setImminentEvent(std::optional<UpcomingEvent> event);

    /// The live recording session of the record screen, if one was created.
    RecordingSessionState* activeRecording() const { return m_activeRecording; }
    void setActiveRecording(RecordingSessionState* session);
    /// Tells observers that the active session's phase changed.
    void noteRecordingPhaseChanged();
    bool isRecording() const;

    /// Asks the record screen to record this calendar event.
    void startRecording(const UpcomingEvent& event);
    /// Opens the questions of one meeting, or of all meetings without an identifier.
    void openAsk(std::optional<QUuid> meetingID);
    /// Opens a meeting in the Meetings section, from that section's root.
    Q_INVOKABLE void openMeeting(const QUuid& meetingID);
    /// Asked before a recording starts or a file is imported.
    bool canStartRecording() const;
    /// Why no recording or import can start now (a library open read-only), shown to the user.
    std::optional<QString> startRefusal() const;
    /// The transcription language set in Settings → Transcription, which new recordings and
    /// imports carry; none when it is automatic.
    std::optional<QString> transcriptionLanguage() const;
    /// Stops the meeting's processing and deletes it with its files.
    std::expected<void, StoreError> deleteMeeting(const std::shared_ptr<Meeting>& meeting);

    /// Brings meetings left recording or processing by an earlier run back to a sound state: an
    /// interrupted recording keeps the audio that reached its folder and goes on as a stopped one
    /// (failed only when no audio was saved), and a meeting folder with audio that no meeting
    /// names comes back as a meeting. Runs at launch, before any view is built.
    void recoverInterruptedRecordings();

    /// What the imminent-event monitor reads; set before it starts.
    void setEventMonitorSource(EventMonitorSource source) { m_eventMonitorSource = std::move(source); }
    /// Starts the imminent-event monitor unless it runs: one check now, then one every 60 seconds
    /// for the life of the state.
    void startEventMonitor();
    /// One check: `imminentEvent` becomes the first calendar event of the next two hours that
    /// starts in less than ten minutes or is under way; none without calendar access.
    void refreshImminentEvent();

    /// Hands a finished recording on: links its calendar event, then processes it.
    void finishRecording(const std::shared_ptr<Meeting>& meeting);
    /// The file import used by `importAudio`; none in builds without it.
    void setAudioImporter(AudioImporter* importer) { m_importer = importer; }
    /// Imports an audio or video file as a new meeting, saves it and hands it to processing, then
    /// shows the meetings. `done` gets the message to show, or nothing (also when the import was
    /// cancelled or a mandatory update is pending).
    void importAudio(const QString& filePath, std::function<void(std::optional<QString>)> done);

    /// Links the meeting to `event` unless it already has a calendar event; without an event,
    /// to the calendar's event that overlaps the meeting longest, if a calendar is connected.
    void attachCalendarEvent(Meeting& meeting, const std::optional<UpcomingEvent>& event);

    QString saveErrorMessage() const { return m_saveErrorMessage; }
    Q_INVOKABLE void dismissSaveError();

    /// Finds the calendar event that best matches a span of time.
    using EventMatcher = std::function<std::optional<UpcomingEvent>(const QDateTime& start, const QDateTime& end)>;
    void setEventMatcher(EventMatcher matcher) { m_eventMatcher = std::move(matcher); }

Q_SIGNALS:
    void sidebarSelectionChanged();
    void meetingSearchTextChanged();
    void navigationResetIDChanged();
    void settingsPageChanged();
    void isRecordingChanged();
    void pendingEventChanged();
    void pendingTeamContextChanged();
    void pendingAgendaNotesChanged();
    void quickRecordModeChanged();
    void pendingRecordingTitleChanged();
    void startRecordingRequestedChanged();
    void meetingToOpenChanged();
    void meetingAskToOpenChanged();
    void askAllMeetingsRequestChanged();
    void imminentEventChanged();
    void activeRecordingChanged();
    void saveErrorMessageChanged();

private:
    void reportSaveError(const StoreError& error);

    PersistenceStore& m_store;
    FileStore m_fileStore;
    MeetingProcessor* m_processing;
    std::unique_ptr<MeetingMemoryService> m_memory;

    QString m_saveErrorMessage;
    std::optional<SidebarSection> m_sidebarSelection = SidebarSection::home;
    QString m_meetingSearchText;
    QUuid m_navigationResetID = QUuid::createUuid();
    SettingsPage m_settingsPage = SettingsPage::overview;
    std::optional<UpcomingEvent> m_pendingEvent;
    std::optional<TeamRecordingContext> m_pendingTeamContext;
    std::optional<QString> m_pendingAgendaNotes;
    std::optional<MeetingMode> m_quickRecordMode;
    std::optional<QString> m_pendingRecordingTitle;
    bool m_startRecordingRequested = false;
    std::optional<QUuid> m_meetingToOpen;
    std::optional<QUuid> m_meetingAskToOpen;
    bool m_askAllMeetingsRequest = false;
    std::optional<UpcomingEvent> m_imminentEvent;
    RecordingSessionState* m_activeRecording = nullptr;
    EventMatcher m_eventMatcher;
    AudioImporter* m_importer = nullptr;
    EventMonitorSource m_eventMonitorSource;
    std::unique_ptr<QObject> m_eventMonitor;
};

} // namespace tessaro
