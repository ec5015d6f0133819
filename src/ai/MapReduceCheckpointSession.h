#pragma once

#include "ai/AIRunSteps.h"
#include "ai/DeliverableRecords.h"
#include "ai/MapReduceCheckpoint.h"
#include "ai/MapReduceCheckpointStore.h"
#include "ai/MinutesProgress.h"
#include "store/MeetingEnums.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <functional>
#include <mutex>
#include <optional>

namespace tessaro {

/// How one AI stage of one meeting remembers and reports its work. The processing pipeline
/// creates one each time it starts generating a meeting's deliverables and hands it down the
/// generation run (a run without a session works the same, minus reuse, recording and reports).
/// The run reuses the chunk notes and pass outputs stored in the session, records new ones (each
/// saved to the meeting's checkpoint file at once) and counts its steps; the session turns the
/// counts into a completion fraction, an estimate of the time left and a step count for the
/// callbacks. Safe to use from several tasks at once: the checkpoint, the progress and the
/// reported model each have a lock of their own, never held together nor while a callback runs
/// or the file is written.
class MapReduceCheckpointSession {
public:
    using Clock = std::function<QDateTime()>;
    using ProgressCallback = std::function<void(const MinutesProgress&)>;
    using StepsCallback = std::function<void(const AIRunSteps&)>;
    using ModelCallback = std::function<void(AIProcessingModel)>;

    /// The counters behind the reports.
    struct RunProgress {
        int mapCompleted = 0;
        int mapTotal = 0;
        int reduceCompleted = 0;
        int reduceTotal = 0;
        /// Highest fraction reported so far.
        double reported = 0;
        std::optional<AIRunSteps> reportedSteps;
        /// When the first report of the session was made.
        std::optional<QDateTime> startedAt;
        /// Answers this session obtained from the model and recorded (not those it reused).
        int generated = 0;

        /// Seconds left at `now`, from the average time per generated answer; none before two.
        std::optional<double> estimatedSecondsLeft(const QDateTime& now) const;
    };

    /// Adopts the meeting's stored checkpoint when it was made for this transcript text; deletes
    /// one made for another text; starts empty otherwise. Writes nothing.
    MapReduceCheckpointSession(const QUuid& meetingID, const QString& transcript, MapReduceCheckpointStore store,
                               Clock now, ProgressCallback onProgress = {}, StepsCallback onSteps = {},
                               ModelCallback onModel = {});
    MapReduceCheckpointSession(const MapReduceCheckpointSession&) = delete;
    MapReduceCheckpointSession& operator=(const MapReduceCheckpointSession&) = delete;

    /// The notes stored for the chunk under these instructions.
    std::optional<ChunkNotesDTO> storedNotes(const QString& instructions, const QString& chunk) const;
    /// Records the chunk's notes, counts one generated answer and saves the checkpoint.
    void storeNotes(const ChunkNotesDTO& notes, const QString& instructions, const QString& chunk);
    /// Whether the chunk was split after its request failed.
    bool isSplit(const QString& instructions, const QString& chunk) const;
    /// Records that the chunk was split and saves the checkpoint.
    void markSplit(const QString& instructions, const QString& chunk);

    /// The pass output stored under `key` (see `checkpointKey`).
    std::optional<QByteArray> storedOutput(const QString& key) const;
    /// Records a pass output under `key`, counts one generated answer and saves the checkpoint.
    void storeOutput(const QString& key, const QByteArray& output);

    /// Writes `checkpoint` to its file; a failure is logged and otherwise ignored.
    void save(const MapReduceCheckpoint& checkpoint) const;

    /// The chunk steps done and known so far; reports.
    void reportMapProgress(int completed, int total);
    /// The deliverable-pass steps done and planned; reports.
    void reportReduceProgress(int completed, int total);
    /// Tells `onModel` of `model` unless it was the last model reported.
    void reportModel(AIProcessingModel model);

    /// Forgets every stored result and deletes the file; nothing is written until the next record.
    void discard();

    /// A copy of the checkpoint in memory.
    MapReduceCheckpoint checkpoint() const;
    /// A copy of the counters.
    RunProgress progress() const;
    /// The model last passed to `reportModel`, whether or not a callback heard of it.
    std::optional<AIProcessingModel> reportedModel() const;

private:
    /// Whether a record is an answer the model generated (notes, outputs) or only a mark.
    enum class Counted { no, yes };
    /// Applies `change` to the checkpoint under its lock, counts it, then saves a copy.
    void record(const std::function<void(MapReduceCheckpoint&)>& change, Counted counted);
    void report();

    const MapReduceCheckpointStore m_store;
    const Clock m_now;
    const ProgressCallback m_onProgress;
    const StepsCallback m_onSteps;
    const ModelCallback m_onModel;

    mutable std::mutex m_stateLock;
    MapReduceCheckpoint m_state;
    mutable std::mutex m_progressLock;
    RunProgress m_progress;
    mutable std::mutex m_modelLock;
    std::optional<AIProcessingModel> m_reportedModel;
};

} // namespace tessaro
