#include "app/RecordSection.h"

#include "app/RecordingSessionAdapter.h"
#include "recording/CaptureFactory.h"
#include "recording/view/LiveRecordingScreenModel.h"
#include "recording/view/RecordScreenModel.h"
#include "recording/view/RecordingViewModel.h"

#include <QGuiApplication>
#include <QTimer>

namespace tessaro {

RecordSection::RecordSection(AppState& appState, QObject* parent)
    : QObject(parent)
    , m_appState(appState)
{
    // Without a sound server the launcher still shows, and says that no input is ready.
    if (auto devices = makeAudioInputDevices())
        m_devices = std::move(*devices);
    m_monitor = std::make_unique<MicrophoneLevelMonitor>([] { return makeMicrophoneLevelSource(); });
    m_capture = makeAudioCaptureService(m_permissions, m_appState.fileStore().baseURL());
    m_launcher = std::make_unique<RecordScreenModel>(
        m_devices.get(), *m_monitor,
        [this](MeetingMode mode, auto done) { startRecording(mode, std::move(done)); },
        [this](const QString& path, auto done) { m_appState.importAudio(path, std::move(done)); });

    m_launcher->setRecordingRunning(m_appState.isRecording());
    connect(&m_appState, &AppState::isRecordingChanged, this,
            [this] { m_launcher->setRecordingRunning(m_appState.isRecording()); });
    m_launcher->setAppActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { m_launcher->setAppActive(state == Qt::ApplicationActive); });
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

void RecordSection::startRecording(MeetingMode mode, std::function<void(std::optional<QString>)> done)
{
    if (m_appState.isRecording() || !m_appState.canStartRecording()) {
        done(std::nullopt);
        return;
    }
    endSession();
    m_session = std::make_unique<RecordingViewModel>(mode, *m_capture, m_appState.store(), m_appState.fileStore(),
                                                     RecordingViewModel::Environment::system());
    m_session->setOnFinished([this](const std::shared_ptr<Meeting>& meeting) {
        m_appState.finishRecording(meeting);
        m_appState.setSidebarSelection(SidebarSection::meetings);
    });
    m_adapter = std::make_unique<RecordingSessionAdapter>(*m_session, m_appState);
    m_live = std::make_unique<LiveRecordingScreenModel>(*m_session, *m_capture);
    Q_EMIT liveChanged();

    const QString title = m_appState.pendingRecordingTitle().value_or(QString());
    m_appState.setPendingRecordingTitle(std::nullopt);
    m_session->start(title);
    if (m_session->phase() == RecordingViewModel::Phase::failed) {
        const QString message = m_session->failureMessage();
        endSession();
        done(message);
        return;
    }
    // Once the session is over (stored, failed or discarded) the launcher comes back; later, since
    // the session is still inside its own call when it reports the change.
    connect(m_session.get(), &RecordingViewModel::phaseChanged, this, [this] {
        using Phase = RecordingViewModel::Phase;
        const Phase phase = m_session->phase();
        if (phase == Phase::finished || phase == Phase::failed || phase == Phase::idle)
            QTimer::singleShot(0, this, &RecordSection::endSession);
    });
    done(std::nullopt);
}

void RecordSection::endSession()
{
    if (!m_session)
        return;
    const bool hadLive = m_live != nullptr;
    m_live.reset();
    m_adapter.reset();
    m_session.reset();
    if (hadLive)
        Q_EMIT liveChanged();
}

} // namespace tessaro
