#pragma once

#include <QDateTime>
#include <QUuid>

#include <stop_token>

namespace tessaro {

class PersistenceStore;
class ProcessingCoordinator;
struct ProcessingServices;

/// What every stage of one processing run works with: the coordinator (its services, progress
/// and snapshots), the meeting's identifier, the run's cancellation and when the run started.
/// Lives as long as the run, on the GUI thread.
struct PipelineContext {
    ProcessingCoordinator& coordinator;
    QUuid meetingID;
    /// Tells this run's progress reports from those of an earlier or later run of the meeting.
    quint64 run = 0;
    /// Requested when the run is cancelled; stages check it and hand it to the engines.
    std::stop_token stop;
    /// When the run started (after the audio check): the start of the transcription stage.
    QDateTime startedAt;
    /// The run transcribes again a meeting that has a transcript; the old one stays until the
    /// new one is stored.
    bool retranscription = false;

    bool isCancelled() const { return stop.stop_requested(); }
    const ProcessingServices& services() const;
};

/// Saves the store's main context; a failure is only logged and the changes stay in the context.
void saveIgnoringFailure(PersistenceStore& store);

} // namespace tessaro
