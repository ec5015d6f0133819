#pragma once

#include "speakers/MeetingVoiceprints.h"
#include "speakers/SpeakerDiarization.h"
#include "speakers/SpeakerEmbedding.h"
#include "speakers/VoiceProfileStoring.h"
#include "store/FileStore.h"

#include <QString>
#include <QUuid>

#include <expected>

namespace tessaro {

class Meeting;

/// A failure of the recognition service's learning operations.
struct SpeakerRecognitionError {
    enum class Code {
        voiceprintUnavailable, ///< the meeting has no readable voiceprint for the speaker
        storeFailed,           ///< the voice profile store refused the voice
    };
    Code code;
    std::optional<VoiceProfileStoreError> store; ///< set for `storeFailed`

    bool operator==(const SpeakerRecognitionError& other) const { return code == other.code; }
    QString description() const;
};

/// Connects the speakers diarization found in a finished meeting with the saved voices: keeps one
/// voiceprint per speaker in the meeting's "speakers.json", marks the speaker who is the user and
/// proposes saved people for the others, and teaches the store each voice the user names. Works
/// on the GUI thread, where the meeting lives; it does not save the meeting store.
class SpeakerRecognitionService {
public:
    /// `store` must outlive the service.
    SpeakerRecognitionService(VoiceProfileStoring& store, FileStore fileStore);

    /// Resets the meeting's user speaker and proposals, writes its voiceprints and, for a kind with
    /// calibrated thresholds, stores the new match on the meeting. Never fails; problems are logged.
    void recognize(Meeting& meeting, const SpeakerDiarizationResult& diarization);

    /// Writes "speakers.json" into the meeting's folder atomically, readable by its owner only.
    static std::expected<void, QString> writeVoiceprints(const MeetingVoiceprints& voiceprints, const QUuid& meetingID,
                                                         const FileStore& fileStore);
    /// The speaker's stored voiceprint with the file's kind.
    std::expected<SpeakerEmbedding, SpeakerRecognitionError> voiceprint(qint64 speaker, const Meeting& meeting) const;
    /// Teaches the store the speaker's voice under `name` (a blank name does nothing).
    std::expected<void, SpeakerRecognitionError> rememberVoice(const QString& name, qint64 speaker, const Meeting& meeting);
    /// Marks the speaker as the user on the meeting, then folds the voice into the user's profile.
    std::expected<void, SpeakerRecognitionError> markAsMe(qint64 speaker, Meeting& meeting);
    /// Confirms the speaker's proposal on the meeting, then remembers the voice under its name.
    std::expected<void, SpeakerRecognitionError> acceptSuggestion(qint64 speaker, Meeting& meeting);

private:
    VoiceProfileStoring& m_store;
    const FileStore m_fileStore;
};

} // namespace tessaro
