#include "recording/view/RecordingViewModel.h"

namespace tessaro {

RecordingViewModel::RecordingViewModel(MeetingMode mode, AudioCaptureService& capture, PersistenceStore& store,
                                       FileStore fileStore, Environment environment, QObject* parent)
    : QObject(parent)
    , m_session(mode, capture, store, std::move(fileStore), std::move(environment))
{
    // The session's changes are the view's, in the order the session makes them.
    connect(&m_session, &RecordingSession::phaseChanged, this, &RecordingViewModel::phaseChanged);
    connect(&m_session, &RecordingSession::failureMessageChanged, this, &RecordingViewModel::failureMessageChanged);
    connect(&m_session, &RecordingSession::saveErrorMessageChanged, this,
            &RecordingViewModel::saveErrorMessageChanged);
    connect(&m_session, &RecordingSession::elapsedChanged, this, &RecordingViewModel::elapsedChanged);
    connect(&m_session, &RecordingSession::micLevelsChanged, this, &RecordingViewModel::micLevelsChanged);
    connect(&m_session, &RecordingSession::systemLevelsChanged, this, &RecordingViewModel::systemLevelsChanged);
    connect(&m_session, &RecordingSession::timelinePeaksChanged, this, &RecordingViewModel::timelinePeaksChanged);
    connect(&m_session, &RecordingSession::countSummaryChanged, this, &RecordingViewModel::countSummaryChanged);
    connect(&m_session, &RecordingSession::wasInterruptedChanged, this, &RecordingViewModel::wasInterruptedChanged);
    connect(&m_session, &RecordingSession::interruptionMessageChanged, this,
            &RecordingViewModel::interruptionMessageChanged);
    connect(&m_session, &RecordingSession::meetingIDChanged, this, &RecordingViewModel::meetingIDChanged);
}

RecordingViewModel::~RecordingViewModel() = default;

void RecordingViewModel::setLiveSpeakers(SpeakerPromptSource* prompts, SpeakerPromptRelay* relay)
{
    if (prompts == m_speakerPrompts && relay == m_promptRelay)
        return;
    m_speakerPrompts = prompts;
    m_promptRelay = relay;
    Q_EMIT liveSpeakersChanged();
}

} // namespace tessaro
