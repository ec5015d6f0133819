#include "recording/view/RecordingPromptOverlayModel.h"

#include "recording/internal/RecordingLogging.h"
#include "recording/view/RecordingViewModel.h"
#include "recording/view/SpeakerPrompts.h"

namespace tessaro {

RecordingPromptOverlayModel::RecordingPromptOverlayModel(RecordingViewModel& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
    connect(&m_session, &RecordingViewModel::liveSpeakersChanged, this, &RecordingPromptOverlayModel::follow);
    follow();
}

bool RecordingPromptOverlayModel::shown() const
{
    const SpeakerPromptSource* source = m_session.speakerPrompts();
    return source && source->prompt().has_value();
}

QString RecordingPromptOverlayModel::speakerLabel() const
{
    const SpeakerPromptSource* source = m_session.speakerPrompts();
    const auto prompt = source ? source->prompt() : std::nullopt;
    return prompt ? prompt->speakerLabel : QString();
}

int RecordingPromptOverlayModel::speakerID() const
{
    const SpeakerPromptSource* source = m_session.speakerPrompts();
    const auto prompt = source ? source->prompt() : std::nullopt;
    return prompt ? prompt->speakerID : -1;
}

void RecordingPromptOverlayModel::answer(const QString& name)
{
    SpeakerPromptSource* source = m_session.speakerPrompts();
    const QString trimmed = name.trimmed();
    if (!source || !source->prompt() || trimmed.isEmpty())
        return;
    source->answer(trimmed);
}

void RecordingPromptOverlayModel::dismiss()
{
    SpeakerPromptSource* source = m_session.speakerPrompts();
    if (source && source->prompt())
        source->dismiss();
}

void RecordingPromptOverlayModel::applicationActivityChanged()
{
    SpeakerPromptRelay* relay = m_session.promptRelay();
    if (!relay)
        return;
    if (relay->isAppActive()) {
        relay->withdrawNotification();
    } else {
        qCDebug(lcRecording) << "La aplicación pasó a segundo plano: se ofrece la pregunta de quién habla como aviso";
        relay->notifyIfInactive();
    }
}

void RecordingPromptOverlayModel::follow()
{
    disconnect(m_sourceConnection);
    if (SpeakerPromptSource* source = m_session.speakerPrompts()) {
        m_sourceConnection = connect(source, &SpeakerPromptSource::promptChanged, this,
                                     &RecordingPromptOverlayModel::promptChanged);
    }
    Q_EMIT promptChanged();
}

} // namespace tessaro
