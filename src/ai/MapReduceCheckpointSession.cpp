#include "ai/MapReduceCheckpointSession.h"

#include "ai/internal/CheckpointLogging.h"
#include "store/StoredValue.h"

#include <algorithm>

namespace tessaro {

namespace {

/// Share of the bar the chunk work fills when there is any; the passes fill the rest.
constexpr double kMapWeight = 0.7;

MapReduceCheckpoint emptyCheckpoint(const QUuid& meetingID, const QString& hash)
{
    MapReduceCheckpoint checkpoint;
    checkpoint.meetingID = meetingID;
    checkpoint.transcriptHash = hash;
    return checkpoint;
}

} // namespace

std::optional<double> MapReduceCheckpointSession::RunProgress::estimatedSecondsLeft(const QDateTime& now) const
{
    if (generated < 2 || !startedAt)
        return std::nullopt;
    const double elapsed = std::max<double>(0, double(startedAt->msecsTo(now)) / 1000.0);
    const int done = std::min(mapCompleted, mapTotal) + std::min(reduceCompleted, reduceTotal);
    const int remaining = std::max(0, mapTotal + reduceTotal - done);
    return remaining * elapsed / generated;
}

MapReduceCheckpointSession::MapReduceCheckpointSession(const QUuid& meetingID, const QString& transcript,
                                                       MapReduceCheckpointStore store, Clock now,
                                                       ProgressCallback onProgress, StepsCallback onSteps,
                                                       ModelCallback onModel)
    : m_store(std::move(store))
    , m_now(std::move(now))
    , m_onProgress(std::move(onProgress))
    , m_onSteps(std::move(onSteps))
    , m_onModel(std::move(onModel))
{
    const QString hash = sha256Hex(transcript);
    auto stored = m_store.load(meetingID);
    if (stored && stored->transcriptHash == hash) {
        qCInfo(lcMapReduceCheckpoint, "Checkpoint de %s: %ld tramos y %ld pasadas del reduce ya resueltos.",
               qUtf8Printable(uuidText(meetingID)), long(stored->notes.size()), long(stored->reduceOutputs.size()));
        m_state = std::move(*stored);
        return;
    }
    if (stored) {
        qCInfo(lcMapReduceCheckpoint, "Checkpoint de %s de otra transcripción; se descarta.",
               qUtf8Printable(uuidText(meetingID)));
        m_store.remove(meetingID);
    }
    m_state = emptyCheckpoint(meetingID, hash);
}

std::optional<ChunkNotesDTO> MapReduceCheckpointSession::storedNotes(const QString& instructions,
                                                                     const QString& chunk) const
{
    const QString key = checkpointKey(instructions, chunk);
    const std::lock_guard lock(m_stateLock);
    const auto found = m_state.notes.constFind(key);
    if (found == m_state.notes.cend())
        return std::nullopt;
    return *found;
}

void MapReduceCheckpointSession::storeNotes(const ChunkNotesDTO& notes, const QString& instructions,
                                            const QString& chunk)
{
    const QString key = checkpointKey(instructions, chunk);
    record([&](MapReduceCheckpoint& state) { state.notes.insert(key, notes); }, Counted::yes);
}

bool MapReduceCheckpointSession::isSplit(const QString& instructions, const QString& chunk) const
{
    const QString key = checkpointKey(instructions, chunk);
    const std::lock_guard lock(m_stateLock);
    return m_state.splitChunks.contains(key);
}

void MapReduceCheckpointSession::markSplit(const QString& instructions, const QString& chunk)
{
    const QString key = checkpointKey(instructions, chunk);
    record([&](MapReduceCheckpoint& state) { state.splitChunks.insert(key); }, Counted::no);
}

std::optional<QByteArray> MapReduceCheckpointSession::storedOutput(const QString& key) const
{
    const std::lock_guard lock(m_stateLock);
    const auto found = m_state.reduceOutputs.constFind(key);
    if (found == m_state.reduceOutputs.cend())
        return std::nullopt;
    return *found;
}

void MapReduceCheckpointSession::storeOutput(const QString& key, const QByteArray& output)
{
    record([&](MapReduceCheckpoint& state) { state.reduceOutputs.insert(key, output); }, Counted::yes);
}

void MapReduceCheckpointSession::save(const MapReduceCheckpoint& checkpoint) const
{
    const auto saved = m_store.save(checkpoint);
    if (!saved)
        qCCritical(lcMapReduceCheckpoint, "No se pudo guardar el checkpoint de %s: %s",
                   qUtf8Printable(uuidText(checkpoint.meetingID)), qUtf8Printable(saved.error().description()));
}

void MapReduceCheckpointSession::reportMapProgress(int completed, int total)
{
    {
        const std::lock_guard lock(m_progressLock);
        m_progress.mapCompleted = completed;
        m_progress.mapTotal = total;
    }
    report();
}

void MapReduceCheckpointSession::reportReduceProgress(int completed, int total)
{
    {
        const std::lock_guard lock(m_progressLock);
        m_progress.reduceCompleted = completed;
        m_progress.reduceTotal = total;
    }
    report();
}

void MapReduceCheckpointSession::report()
{
    const QDateTime now = m_now();
    std::optional<MinutesProgress> progressReport;
    AIRunSteps steps;
    bool stepsUnchanged = false;
    {
        const std::lock_guard lock(m_progressLock);
        RunProgress& p = m_progress;
        if (!p.startedAt)
            p.startedAt = now;
        const int mapDone = std::min(p.mapCompleted, p.mapTotal);
        const int reduceDone = std::min(p.reduceCompleted, p.reduceTotal);
        steps = AIRunSteps{mapDone + reduceDone, p.mapTotal + p.reduceTotal};
        stepsUnchanged = p.reportedSteps == steps;
        p.reportedSteps = steps;

        const double reduceFraction = p.reduceTotal > 0 ? double(reduceDone) / p.reduceTotal : 0;
        const double fraction = p.mapTotal > 0
            ? double(mapDone) / p.mapTotal * kMapWeight + reduceFraction * (1 - kMapWeight)
            : reduceFraction;
        if (fraction > p.reported) {
            p.reported = fraction;
            progressReport = MinutesProgress{fraction, steps.completed, steps.total, p.estimatedSecondsLeft(now)};
        }
    }
    if (progressReport && m_onProgress)
        m_onProgress(*progressReport);
    if (!stepsUnchanged && m_onSteps)
        m_onSteps(steps);
}

void MapReduceCheckpointSession::reportModel(AIProcessingModel model)
{
    {
        const std::lock_guard lock(m_modelLock);
        if (m_reportedModel == model)
            return;
        m_reportedModel = model;
    }
    if (m_onModel)
        m_onModel(model);
}

void MapReduceCheckpointSession::discard()
{
    QUuid meetingID;
    {
        const std::lock_guard lock(m_stateLock);
        m_state.notes.clear();
        m_state.splitChunks.clear();
        m_state.reduceOutputs.clear();
        meetingID = m_state.meetingID;
    }
    m_store.remove(meetingID);
}

MapReduceCheckpoint MapReduceCheckpointSession::checkpoint() const
{
    const std::lock_guard lock(m_stateLock);
    return m_state;
}

MapReduceCheckpointSession::RunProgress MapReduceCheckpointSession::progress() const
{
    const std::lock_guard lock(m_progressLock);
    return m_progress;
}

std::optional<AIProcessingModel> MapReduceCheckpointSession::reportedModel() const
{
    const std::lock_guard lock(m_modelLock);
    return m_reportedModel;
}

void MapReduceCheckpointSession::record(const std::function<void(MapReduceCheckpoint&)>& change, Counted counted)
{
    // The copy is saved outside the lock, so a slow disk never holds up the other tasks.
    MapReduceCheckpoint copy;
    {
        const std::lock_guard lock(m_stateLock);
        change(m_state);
        copy = m_state;
    }
    if (counted == Counted::yes) {
        const std::lock_guard lock(m_progressLock);
        ++m_progress.generated;
    }
    save(copy);
}

} // namespace tessaro
