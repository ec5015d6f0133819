#include "app/RecordSection.h"

#include "app/RecordingSessionAdapter.h"
#include "app/internal/AppLogging.h"
#include "recording/CaptureFactory.h"
#include "recording/view/LiveRecordingScreenModel.h"
#include "recording/view/RecordScreenModel.h"
#include "recording/view/RecordingViewModel.h"

#include <QGuiApplication>
#include <QTimer>

namespace tessaro {

std::chrono::milliseconds RecordingSettle::delay() const
{
    using namespace std::chrono_literals;
    return reducesMotion && reducesMotion() ? 200ms : 600ms;
}

RecordingSettle RecordingSettle::system(std::function<bool()> reducesMotion)
{
    return {
        .reducesMotion = std::move(reducesMotion),
        .wait =
            [](std::chrono::milliseconds delay, std::function<void()> then) -> std::unique_ptr<QObject> {
            auto timer = std::make_unique<QTimer>();
            timer->setSingleShot(true);
            QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(then));
            timer->start(delay);
            return timer;
        },
    };
}

RecordSection::RecordSection(AppState& appState, bool forceConsent, IntelligenceStatusSource& intelligence,
                             RecordingSettle settle, QObject* parent)
    : QObject(parent)
    , m_appState(appState)
    , m_forceConsent(forceConsent)
    , m_settle(std::move(settle))
    , m_noticeSharing(makeNoticeSharing())
    , m_consentFlow(std::make_unique<RecordingConsentFlow>(*m_noticeSharing))
{
    // Without a sound server the launcher still shows, and says that no input is ready until
    // the server is there.
    m_devices = makeAudioInputDevices();
    m_monitor = std::make_unique<MicrophoneLevelMonitor>([] { return makeMicrophoneLevelSource(); });
    m_capture = makeAudioCaptureService(m_permissions, m_appState.fileStore().baseURL());
    m_launcher = std::make_unique<RecordScreenModel>(
        m_devices.get(), *m_monitor,
        RecordScreenModel::ConsentStep{
            .flow = *m_consentFlow,
            .context = [this] { return consentContext(); },
            // A cancelled start forgets the title it would have used.
            .cancelled = [this] { m_appState.setPendingRecordingTitle(std::nullopt); },
        },
        [this](MeetingMode mode, std::optional<MeetingConsent> consent, auto done) {
            startRecording(mode, std::move(consent), std::move(done));
        },
        [this](const QString& path, auto done) { m_appState.importAudio(path, std::move(done)); });

    m_intelligence = std::make_unique<OnDeviceAIReadiness>(
        [&intelligence] {
            using Case = IntelligenceStatus::Case;
            switch (intelligence.current().value) {
            case Case::ready:
                return OnDeviceAIReadiness::State::ready;
            case Case::notEnabled:
                return OnDeviceAIReadiness::State::notEnabled;
            case Case::unknown:
            case Case::modelDownloading:
            case Case::deviceNotEligible:
                break;
            }
            return OnDeviceAIReadiness::State::notReady;
        },
        [&intelligence] { intelligence.openSystemSettings(); });

    m_launcher->setRecordingRunning(m_appState.isRecording());
    connect(&m_appState, &AppState::isRecordingChanged, this,
            [this] { m_launcher->setRecordingRunning(m_appState.isRecording()); });
    m_launcher->setAppActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        m_launcher->setAppActive(state == Qt::ApplicationActive);
        // Coming back from the settings may have turned the on-device AI on.
        if (state == Qt::ApplicationActive)
            m_intelligence->refresh();
    });
    // A quick recording asked for elsewhere (the home screen) starts here in the asked mode.
    connect(&m_appState, &AppState::quickRecordModeChanged, this, [this] {
        const auto mode = m_appState.quickRecordMode();
        if (!mode)
            return;
        m_appState.setQuickRecordMode(std::nullopt);
        if (m_appState.isRecording())
            return;
        m_launcher->chooseMode(*mode == MeetingMode::videoCall ? RecordScreenModel::Mode::VideoCall
                                                               : RecordScreenModel::Mode::InPerson);
        m_launcher->beginRecording();
    });
}

RecordSection::~RecordSection()
{
    endSession();
}

RecordingConsentContext RecordSection::consentContext() const
{
    // No workspace connection exists in this build: the team's policy never asks, the
    // organisation's forced consent always does.
    const QStringList attendees = m_appState.pendingEvent() ? m_appState.pendingEvent()->attendees : QStringList();
    return RecordingConsentContext::forNewRecording(ConsentTeamState{}, attendees, m_forceConsent);
}

void RecordSection::startRecording(MeetingMode mode, std::optional<MeetingConsent> consent,
                                   std::function<void(std::optional<QString>)> done)
{
    if (m_appState.isRecording() || !m_appState.canStartRecording()) {
        // A refused start forgets its title, as a cancelled one does.
        m_appState.setPendingRecordingTitle(std::nullopt);
        done(m_appState.isRecording() ? std::nullopt : m_appState.startRefusal());
        return;
    }
    endSession();
    m_session = std::make_unique<RecordingViewModel>(
        mode, *m_capture, m_appState.store(), m_appState.fileStore(),
        RecordingViewModel::Environment::system([this] { return m_appState.transcriptionLanguage(); }));
    m_session->setOnFinished([this](const std::shared_ptr<Meeting>& meeting) {
        m_appState.finishRecording(meeting);
        // A recording that ended on its own keeps its screen, with the reason, until dismissed.
        if (!m_session->wasInterrupted())
            settle();
    });
    m_adapter = std::make_unique<RecordingSessionAdapter>(m_session->session(), m_appState);
    m_live = std::make_unique<LiveRecordingScreenModel>(*m_session, *m_capture);
    Q_EMIT liveChanged();

    // A calendar event names the recording before any pending title does; an event without a
    // title names nothing, so the recording keeps its automatic one.
    const auto& event = m_appState.pendingEvent();
    const std::optional<QString> title = event && !event->title.trimmed().isEmpty() ? std::optional(event->title)
                                         : event                                    ? std::nullopt
                                                                                    : m_appState.pendingRecordingTitle();
    m_appState.setPendingRecordingTitle(std::nullopt);
    m_session->setInterview(m_launcher->interviewMode());
    m_session->start(title);
    if (m_session->phase() == RecordingViewModel::Phase::failed) {
        const QString message = m_session->failureMessage();
        endSession();
        done(message);
        return;
    }
    setShowsLive(true);
    // The consent goes to the workspace with the team meeting publisher; this build connects to
    // no workspace, so only the fact is noted.
    if (consent)
        qCInfo(lcApp) << "Grabación iniciada con consentimiento, método:" << consent->method;
    // Once the session was discarded the launcher comes back; later, since the session is still
    // inside its own call when it reports the change. A stored one ends with its settle, a
    // failed one when the user dismissed its message.
    connect(m_session.get(), &RecordingViewModel::phaseChanged, this, [this] {
        if (m_session->phase() == RecordingViewModel::Phase::idle)
            QTimer::singleShot(0, this, &RecordSection::endSession);
    });
    done(std::nullopt);
}

void RecordSection::settle()
{
    m_settling = m_settle.wait(m_settle.delay(), [this] {
        // The timer is inside its own signal: it goes once that has returned.
        m_settling.release()->deleteLater();
        endSession();
        m_appState.setSidebarSelection(SidebarSection::meetings);
    });
}

void RecordSection::dismissLive()
{
    if (!m_session)
        return;
    using Phase = RecordingViewModel::Phase;
    const Phase phase = m_session->phase();
    if (phase != Phase::finished && phase != Phase::failed)
        return;
    endSession();
    if (phase == Phase::finished)
        m_appState.setSidebarSelection(SidebarSection::meetings);
}

void RecordSection::endSession()
{
    m_settling.reset();
    if (!m_session)
        return;
    // The view leaves the live screen while its models still exist: bindings that read them
    // would otherwise run against a session that is gone.
    setShowsLive(false);
    const bool hadLive = m_live != nullptr;
    m_live.reset();
    m_adapter.reset();
    m_session.reset();
    if (hadLive)
        Q_EMIT liveChanged();
}

void RecordSection::setShowsLive(bool shows)
{
    if (shows == m_showsLive)
        return;
    m_showsLive = shows;
    Q_EMIT showsLiveChanged();
}

} // namespace tessaro
