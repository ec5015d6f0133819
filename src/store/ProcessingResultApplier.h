#pragma once

#include "store/MeetingSnapshot.h"
#include "store/StoreError.h"

#include <QHash>
#include <QUuid>

#include <optional>

namespace tessaro {

class PersistenceStore;

/// What a processing run produced for one meeting, as plain values.
struct ProcessingResults {
    struct Summary {
        QString tldr;
        QStringList bullets;
    };
    struct Minutes {
        QString title;
        QStringList participants;
        QStringList decisionsText;
        std::optional<QString> notes;
    };
    std::optional<std::vector<TranscriptSegmentDTO>> transcript;
    std::optional<Summary> summary;
    std::optional<Minutes> minutes;
};

/// Hands the results of runs off the GUI thread to the store, on the GUI thread. Results of a
/// run that was superseded, or for a meeting deleted in the meantime, are dropped; a record the
/// user edited since the snapshot (an edited flag, or a row version that moved) is never
/// overwritten.
class ProcessingResultApplier {
public:
    explicit ProcessingResultApplier(PersistenceStore& store);

    /// Starts a run of the meeting, superseding any earlier one; returns the run's identity.
    QUuid beginRun(const QUuid& meetingID);
    /// Forgets a finished run.
    void endRun(const QUuid& meetingID, const QUuid& runID);

    enum class Outcome { applied, meetingDeleted, runSuperseded, saveFailed };
    struct Applied {
        Outcome outcome = Outcome::applied;
        bool keptTranscript = false; ///< the user's transcript stayed
        bool keptSummary = false;
        bool keptMinutes = false;
        std::optional<StoreError> error;
    };
    Applied apply(const QUuid& runID, const MeetingSnapshot& snapshot, const ProcessingResults& results);

private:
    PersistenceStore& m_store;
    QHash<QUuid, QUuid> m_runs; // meeting to its current run
};

} // namespace tessaro
