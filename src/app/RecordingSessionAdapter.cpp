#include "app/RecordingSessionAdapter.h"

#include "recording/RecordingSession.h"

namespace tessaro {

RecordingSessionAdapter::RecordingSessionAdapter(RecordingSession& session, AppState& appState)
    : m_session(session)
    , m_appState(appState)
{
    QObject::connect(&m_session, &RecordingSession::phaseChanged, &m_appState,
                     &AppState::noteRecordingPhaseChanged);
    m_appState.setActiveRecording(this);
}

RecordingSessionAdapter::~RecordingSessionAdapter()
{
    QObject::disconnect(&m_session, &RecordingSession::phaseChanged, &m_appState,
                        &AppState::noteRecordingPhaseChanged);
    if (m_appState.activeRecording() == this)
        m_appState.setActiveRecording(nullptr);
}

RecordingSessionState::Phase RecordingSessionAdapter::phase() const
{
    using Session = RecordingSession::Phase;
    switch (m_session.phase()) {
    case Session::idle:
        return Phase::idle;
    case Session::starting:
        return Phase::starting;
    case Session::recording:
        return Phase::recording;
    case Session::paused:
        return Phase::paused;
    case Session::stopping:
        return Phase::stopping;
    case Session::finished:
        return Phase::finished;
    case Session::failed:
        return Phase::failed;
    }
    return Phase::idle;
}

void RecordingSessionAdapter::stop()
{
    m_session.stop();
}

} // namespace tessaro
