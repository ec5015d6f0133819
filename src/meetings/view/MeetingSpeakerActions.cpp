#include "meetings/view/MeetingSpeakerActions.h"

#include "meetings/view/DetailTabsLogging.h"
#include "speakers/SpeakerRecognitionService.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

namespace tessaro {

using namespace Qt::StringLiterals;

MeetingSpeakerActions::MeetingSpeakerActions(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                             SpeakerRecognitionService* recognition, QObject* parent)
    : QObject(parent)
    , m_meeting(std::move(meeting))
    , m_store(store)
    , m_recognition(recognition)
{
}

QString MeetingSpeakerActions::nameFieldLabel() const
{
    return m_speakerBeingRenamed > 0 ? numberedSpeakerLabel(m_speakerBeingRenamed) : QString();
}

void MeetingSpeakerActions::beginRenaming(int speaker)
{
    if (speaker < 1)
        return;
    const auto names = m_meeting->speakerNames();
    const auto it = names.find(speaker);
    setSpeakerNameDraft(it != names.end() ? it->second : QString());
    setSpeakerBeingRenamed(speaker);
}

void MeetingSpeakerActions::setSpeakerNameDraft(const QString& draft)
{
    if (m_speakerNameDraft == draft)
        return;
    m_speakerNameDraft = draft;
    Q_EMIT speakerNameDraftChanged();
}

void MeetingSpeakerActions::saveSpeakerName()
{
    if (const qint64 speaker = m_speakerBeingRenamed; speaker > 0) {
        const QString name = m_speakerNameDraft;
        m_meeting->setSpeakerName(name, speaker);
        saveIgnoringFailure();
        runSpeakerRecognition([meeting = m_meeting, speaker, name](SpeakerRecognitionService& service) {
            return service.rememberVoice(name, speaker, *meeting);
        });
    }
    setSpeakerBeingRenamed(0);
}

void MeetingSpeakerActions::cancelRenaming()
{
    setSpeakerBeingRenamed(0);
}

void MeetingSpeakerActions::markAsMe(int speaker)
{
    if (speaker < 1)
        return;
    if (!m_recognition) {
        m_meeting->markSpeakerAsMe(speaker);
        saveIgnoringFailure();
        return;
    }
    runSpeakerRecognition([meeting = m_meeting, speaker](SpeakerRecognitionService& service) {
        return service.markAsMe(speaker, *meeting);
    });
}

void MeetingSpeakerActions::confirmSuggestion(int speaker)
{
    if (!m_recognition) {
        m_meeting->acceptSpeakerSuggestion(speaker);
        saveIgnoringFailure();
        return;
    }
    runSpeakerRecognition([meeting = m_meeting, speaker](SpeakerRecognitionService& service) {
        return service.acceptSuggestion(speaker, *meeting);
    });
}

void MeetingSpeakerActions::rejectSuggestion(int speaker)
{
    m_meeting->dismissSpeakerSuggestion(speaker);
    saveIgnoringFailure();
}

void MeetingSpeakerActions::runSpeakerRecognition(const Operation& operation)
{
    if (!m_recognition)
        return;
    const auto result = operation(*m_recognition);
    // Whatever the operation changed on the meeting before it failed stays, saved.
    saveIgnoringFailure();
    if (result || result.error().code == SpeakerRecognitionError::Code::voiceprintUnavailable)
        return;
    qCWarning(lcDetailTabs) << u"Reconocimiento de hablantes fallido: %1"_s.arg(result.error().description());
    Q_EMIT actionFailed(result.error().description());
}

void MeetingSpeakerActions::setSpeakerBeingRenamed(qint64 speaker)
{
    if (m_speakerBeingRenamed == speaker)
        return;
    m_speakerBeingRenamed = speaker;
    Q_EMIT speakerBeingRenamedChanged();
}

void MeetingSpeakerActions::saveIgnoringFailure()
{
    // The change stays on the meeting and goes with the next successful save.
    if (const auto saved = m_store.save(); !saved)
        qCWarning(lcDetailTabs) << u"No se pudo guardar la reunión: %1"_s.arg(saved.error().description());
}

} // namespace tessaro
