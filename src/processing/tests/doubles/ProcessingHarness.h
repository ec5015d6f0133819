#pragma once

#include "ai/tests/doubles/DeliverableRunHarness.h"
#include "processing/ProcessingCoordinator.h"
#include "processing/tests/doubles/ScriptedDiarizer.h"
#include "processing/tests/doubles/ScriptedLanguageDetector.h"
#include "processing/tests/doubles/ScriptedTranscriptionService.h"
#include "speakers/SpeakerRecognitionService.h"
#include "speakers/VoiceProfileStore.h"
#include "store/ModelContainerStore.h"
#include "store/PipelineErrorLog.h"

#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

namespace tessaro {

/// A processing coordinator over a temporary real store and file store, with scripted
/// transcription, language detection and diarization, the real AI service over scripted
/// backends (answering as for a short work meeting) and its own pipeline error log. Set the
/// doubles up, then take `coordinator()`, which is built on first use.
class ProcessingHarness {
public:
    ProcessingHarness();
    /// Stops every run still going and waits for it to end.
    ~ProcessingHarness();

    QTemporaryDir folder;
    FileStore fileStore;
    std::unique_ptr<ModelContainerStore> store;
    ScriptedTranscriptionService transcription;
    ScriptedLanguageDetector languageDetector;
    ScriptedDiarizer diarizer;
    DeliverableRunHarness ai;
    VoiceProfileStore voiceProfiles;
    SpeakerRecognitionService speakerRecognition;
    PipelineErrorLog errorLog;

    /// The services over the doubles (the AI service is built by this call).
    ProcessingServices services();
    ProcessingCoordinator& coordinator();

    /// A stored meeting, `processingTranscription`, with one recording started now whose tracks
    /// have the given kinds; each track's file ("<kind>-<n>.wav" in the meeting's folder) is
    /// written unless `writeFiles` is false.
    std::shared_ptr<Meeting> addRecordedMeeting(const std::vector<TrackKind>& tracks = {TrackKind::microphone},
                                                bool writeFiles = true);
    /// Stores `segments` as the meeting's transcript.
    void setTranscript(Meeting& meeting, const std::vector<TranscriptSegmentDTO>& segments);
    /// A few segments of a short meeting.
    static std::vector<TranscriptSegmentDTO> shortTranscript();

    /// Waits (running the event loop) until the meeting has no task; false after `timeout`.
    bool waitUntilIdle(const QUuid& meetingID, std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    std::unique_ptr<ProcessingCoordinator> m_coordinator;
};

} // namespace tessaro
