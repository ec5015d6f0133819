#pragma once

#include "ai/AIRunSteps.h"
#include "ai/MapReduceCheckpointStore.h"
#include "ai/MinutesProgress.h"
#include "processing/MeetingProcessor.h"
#include "processing/PipelineError.h"
#include "processing/PipelineErrorDetail.h"
#include "processing/internal/PipelineFailureRecorder.h"
#include "processing/redaction/DeterministicSensitiveDataRedactor.h"
#include "processing/redaction/RedactionPolicy.h"
#include "processing/ProcessingSnapshot.h"
#include "recording/KeywordMarkers.h"
#include "store/FileStore.h"
#include "store/Meeting.h"
#include "store/MeetingEnums.h"
#include "transcription/LanguageCatalog.h"
#include "transcription/SpeechLocale.h"
#include "transcription/TranscriptionService.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <vector>

namespace tessaro {

class FoundationModelsAIService;
class PersistenceStore;
class PipelineErrorLog;
class SpeakerDiarizationService;
class SpeakerRecognitionService;
class SpokenLanguageDetecting;
struct PipelineContext;

/// The services a processing run uses, fixed at start-up. Every pointer must outlive the
/// coordinator; tests hand scripted ones.
struct ProcessingServices {
    PersistenceStore* store = nullptr;
    FileStore fileStore;
    TranscriptionService* transcription = nullptr;
    FoundationModelsAIService* ai = nullptr;
    const SpeakerDiarizationService* diarization = nullptr;
    SpeakerRecognitionService* speakerRecognition = nullptr;
    SpokenLanguageDetecting* languageDetector = nullptr;
    /// The most speech locales the asset inventory keeps reserved: it bounds the candidate
    /// languages that detection weighs.
    int maximumReservedLocales = 0;
    PipelineErrorLog* errorLog = nullptr;
    /// The application version and system that failure details name.
    DiagnosticEnvironment diagnostics;
    /// The automatic-marker keyword lists (the application's own settings unless a suite is named).
    AutoMarkerKeywords keywords;
    /// What a language supports; it decides the minutes language of a meeting whose language
    /// supports transcription only. May block: call it off the GUI thread.
    std::function<LanguageCatalog::Tier(const SpeechLocale&)> languageTier;
    /// Hides sensitive data in new transcripts and deliverables; used off the GUI thread too.
    std::shared_ptr<const SensitiveDataRedactor> redactor = std::make_shared<const DeterministicSensitiveDataRedactor>();
    /// The organisation forces redaction ("VMForceRedaction"): every meeting is redacted, also one
    /// recorded outside any workspace and one taken up at launch.
    bool forcesRedaction = false;
};

/// Takes meetings through the processing pipeline: language, transcription, redaction, keyword
/// markers, speakers, AI deliverables and storage, at most one run per meeting at a time. Lives
/// on the GUI thread for the life of the application; every run is a coroutine there, and the
/// engines' blocking calls run off it. Screens read the tracked state through the accessors and
/// their change signals; the processing panel is told of every snapshot change.
class ProcessingCoordinator final : public QObject, public MeetingProcessor {
    Q_OBJECT
    /// Identifiers (text) of the meetings that have a running task of any kind.
    Q_PROPERTY(QStringList processingMeetings READ processingMeetings NOTIFY tasksChanged)
    /// Identifiers (text) of the meetings whose on-demand speaker identification runs.
    Q_PROPERTY(QStringList identifyingSpeakersMeetings READ identifyingSpeakersMeetings NOTIFY
                   identifyingSpeakersChanged)

public:
    /// Coarse progress of a run: the status stage it is in and a fraction of it.
    struct Progress {
        MeetingStatus stage = MeetingStatus::processingTranscription;
        double fraction = 0;
        friend bool operator==(const Progress&, const Progress&) = default;
    };

    /// The language a re-transcription asks for: one fixed language, or detection from the audio.
    struct TranscriptionLanguageChoice {
        enum class Kind { fixed, automatic };
        Kind kind = Kind::automatic;
        QString code; ///< the language code of a fixed choice

        static TranscriptionLanguageChoice fixed(QString code) { return {Kind::fixed, std::move(code)}; }
        static TranscriptionLanguageChoice automatic() { return {Kind::automatic, QString()}; }
        friend bool operator==(const TranscriptionLanguageChoice&, const TranscriptionLanguageChoice&) = default;
    };

    using SnapshotChange = std::function<void(const QUuid& meetingID, const std::optional<ProcessingSnapshot>& snapshot)>;
    using MeetingReady = std::function<QCoro::Task<>(std::shared_ptr<Meeting> meeting)>;
    using ExtraInstructions = std::function<std::optional<QString>(const QUuid& meetingID)>;

    explicit ProcessingCoordinator(ProcessingServices services, QObject* parent = nullptr);
    ~ProcessingCoordinator() override;

    const ProcessingServices& services() const { return m_services; }
    const MapReduceCheckpointStore& checkpoints() const { return m_checkpoints; }
    /// Records the failures of the runs on the meetings and in the pipeline error log.
    PipelineFailureRecorder& failures() { return m_failures; }

    // Callbacks installed by their owners after start-up; all are called on the GUI thread.
    /// Told of every change of a meeting's snapshot; an absent snapshot means withdrawn.
    void setOnSnapshotChange(SnapshotChange callback) { m_onSnapshotChange = std::move(callback); }
    /// Follow-up work on a meeting that a `process` run left `ready`; not awaited by the run.
    void setOnMeetingReady(MeetingReady callback) { m_onMeetingReady = std::move(callback); }
    /// Extra instructions for the AI stage of a meeting.
    void setExtraInstructions(ExtraInstructions callback) { m_extraInstructions = std::move(callback); }
    const ExtraInstructions& extraInstructions() const { return m_extraInstructions; }
    /// The redaction policy of a meeting (installed by the team publishing); without one only
    /// forced redaction hides anything.
    void setRedactionPolicy(RedactionPolicyProvider provider) { m_redactionPolicy = std::move(provider); }
    const RedactionPolicyProvider& redactionPolicy() const { return m_redactionPolicy; }

    // MeetingProcessor: the application state reaches the pipeline through these.
    bool isProcessing(const QUuid& meetingID) const override;
    void process(const QUuid& meetingID) override;
    void cancel(const QUuid& meetingID) override;

    /// Starts a run of the meeting unless the meeting has a task of any kind; returns at once
    /// (the run begins at the next turn of the event loop).
    void process(const std::shared_ptr<Meeting>& meeting);
    /// `process`, then waits until the meeting's task (the new one or the one already running) ends.
    QCoro::Task<> processAndWait(std::shared_ptr<Meeting> meeting);
    /// Clears the meeting's failure and processes it again; the run resumes where the meeting stands.
    void retry(const std::shared_ptr<Meeting>& meeting);
    /// Runs the AI stage again for a meeting with a transcript; `overwriteEdits` lets it replace
    /// a summary and minutes the user edited.
    void regenerate(const std::shared_ptr<Meeting>& meeting, bool overwriteEdits);
    /// Tells the speakers of a finished meeting apart, on demand.
    void identifySpeakers(const std::shared_ptr<Meeting>& meeting);
    /// Transcribes the meeting's audio again, in `language` when given. The old transcript and
    /// deliverables stay until the new transcript is stored; a failed or cancelled
    /// re-transcription leaves the meeting as it was.
    void retranscribe(const std::shared_ptr<Meeting>& meeting,
                      const std::optional<TranscriptionLanguageChoice>& language);

    /// True when the latest recording has a track whose file is on this computer.
    bool hasLocalAudio(const Meeting& meeting) const;
    bool canRetranscribe(const Meeting& meeting) const;
    bool canIdentifySpeakers(const Meeting& meeting) const;

    /// The last snapshot of a run that left the meeting as it is: `minutesMissing` (with the
    /// failure reason) for a failed meeting or a ready one with a transcript but no summary,
    /// `ready` for another ready meeting, none (withdrawn) for any other status.
    static std::optional<ProcessingSnapshot> finalSnapshot(const Meeting& meeting);
    /// Stores the meeting's snapshot (none withdraws it) and tells `onSnapshotChange`, only when
    /// it differs from the current one.
    void publishSnapshot(const std::optional<ProcessingSnapshot>& snapshot, const QUuid& meetingID);

    // Tracked state, read by the screens.
    std::optional<Progress> progress(const QUuid& meetingID) const;
    std::optional<ProcessingSnapshot> snapshot(const QUuid& meetingID) const;
    std::optional<QDateTime> startedAt(const QUuid& meetingID) const;
    std::optional<AIRunSteps> aiSteps(const QUuid& meetingID) const;
    std::optional<AIProcessingModel> aiModel(const QUuid& meetingID) const;
    bool isIdentifyingSpeakers(const QUuid& meetingID) const;
    bool isUserCancelled(const QUuid& meetingID) const;
    /// The meeting of a running `process` or `regenerate` task.
    std::shared_ptr<Meeting> runningMeeting(const QUuid& meetingID) const;
    QStringList processingMeetings() const;
    QStringList identifyingSpeakersMeetings() const;

    // Written by the stages of a run (on the GUI thread).
    void setProgress(const QUuid& meetingID, std::optional<Progress> progress);
    void removeIdentifyingSpeakers(const QUuid& meetingID);

    // Progress hand-over: callbacks safe to call from any thread; each report becomes one short
    // task on the GUI thread, applied only while the run that asked for the callback goes on.
    /// For track `trackIndex` of `trackCount` of the run of `context`: the fraction of the track.
    TranscriptionService::Progress transcriptionProgressReporter(const PipelineContext& context, int trackIndex,
                                                                 int trackCount);
    std::function<void(const MinutesProgress&)> aiProgressReporter(const PipelineContext& context);
    std::function<void(const AIRunSteps&)> aiStepReporter(const PipelineContext& context);
    std::function<void(AIProcessingModel)> aiModelReporter(const PipelineContext& context);

    /// The serial number of the meeting's running task; none while it has none.
    std::optional<quint64> runOf(const QUuid& meetingID) const;
    // The rules the reports apply on the GUI thread (exposed for tests).
    void applyTranscriptionProgress(const QUuid& meetingID, quint64 run, int trackIndex, int trackCount,
                                    double fraction);
    void applyAIProgress(const QUuid& meetingID, quint64 run, const MinutesProgress& progress);
    void applyAIStep(const QUuid& meetingID, quint64 run, const AIRunSteps& steps);
    void applyAIModel(const QUuid& meetingID, quint64 run, AIProcessingModel model);

Q_SIGNALS:
    /// A meeting's task started or ended.
    void tasksChanged(const QUuid& meetingID);
    void identifyingSpeakersChanged(const QUuid& meetingID);
    void snapshotChanged(const QUuid& meetingID);
    void progressChanged(const QUuid& meetingID);
    void startedAtChanged(const QUuid& meetingID);
    void aiStepsChanged(const QUuid& meetingID);
    void aiModelChanged(const QUuid& meetingID);

private:
    enum class TaskKind { process, regenerate, identifySpeakers };
    /// What a re-transcription changed on the meeting before its run, to give back when the run
    /// does not store a new transcript.
    struct RetranscriptionUndo {
        MeetingStatus status = MeetingStatus::ready;
        std::optional<QString> language;
        std::optional<QString> languageSourceRaw;
        std::optional<QString> failureReason;
        std::optional<QString> errorDetailStorage;
        std::optional<QString> aiPendingReason;
        std::optional<QString> speakersFailureReason;
        std::optional<QString> speakersErrorDetailStorage;
    };
    struct RunningTask {
        TaskKind kind = TaskKind::process;
        quint64 run = 0; ///< tells this task's progress reports from a later task's
        std::stop_source stop;
        bool userCancelled = false;
        bool overwriteEdits = false; ///< for `regenerate`
        std::shared_ptr<Meeting> meeting;
        std::optional<RetranscriptionUndo> retranscription;
    };

    RunningTask* task(const QUuid& meetingID);
    const RunningTask* task(const QUuid& meetingID) const;
    bool isCurrentRun(const QUuid& meetingID, quint64 run) const;
    /// The meeting's progress when a report of `run` still applies: the run is current and in `stage`.
    Progress* progressOfRunIn(const QUuid& meetingID, quint64 run, MeetingStatus stage);
    static RunningTask newTask(TaskKind kind, const std::shared_ptr<Meeting>& meeting);
    /// Registers a task for the meeting and starts `body` at the next turn of the event loop.
    void startTask(RunningTask task);
    QCoro::Task<> runTask(QUuid id, quint64 run);
    PipelineContext contextFor(const RunningTask& task, const QUuid& id);

    /// The body of a `process` task (the pipeline run).
    QCoro::Task<> run(PipelineContext& context, std::shared_ptr<Meeting> meeting);
    /// Records a failure (or settles a cancellation) of the run before the AI stage.
    void failRun(PipelineContext& context, Meeting& meeting, const PipelineError& error);
    /// Stores a transcription result as the meeting's transcript and chooses the speaker source.
    QCoro::Task<std::expected<void, PipelineError>> storeTranscript(PipelineContext& context,
                                                                    std::vector<TranscriptSegmentDTO> segments,
                                                                    Meeting& meeting);
    /// A run that ended without storing a new transcript gives a re-transcribed meeting back.
    void restoreAfterRetranscription(Meeting& meeting, const RetranscriptionUndo& undo);
    /// Clears the meeting's per-run state and publishes its final snapshot.
    void finishRun(const std::shared_ptr<Meeting>& meeting, const QUuid& id);
    void publishFinalSnapshot(const Meeting& meeting);

    ProcessingServices m_services;
    MapReduceCheckpointStore m_checkpoints;
    PipelineFailureRecorder m_failures;
    SnapshotChange m_onSnapshotChange;
    MeetingReady m_onMeetingReady;
    ExtraInstructions m_extraInstructions;
    RedactionPolicyProvider m_redactionPolicy;

    quint64 m_nextRun = 1;
    std::map<QUuid, RunningTask> m_tasks;
    std::set<QUuid> m_identifyingSpeakers;
    std::map<QUuid, ProcessingSnapshot> m_snapshots;
    std::map<QUuid, Progress> m_progress;
    std::map<QUuid, QDateTime> m_startedAt;
    std::map<QUuid, AIRunSteps> m_aiSteps;
    std::map<QUuid, AIProcessingModel> m_aiModels;
};

} // namespace tessaro
