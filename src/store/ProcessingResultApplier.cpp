#include "store/ProcessingResultApplier.h"

#include "store/PersistenceStore.h"
#include "store/internal/StoreLogging.h"

namespace tessaro {

namespace {

/// True when the user changed the meeting's transcript since the snapshot (or edited it before).
bool transcriptChangedSince(const Meeting& meeting, const MeetingSnapshot& snapshot)
{
    const auto& segments = meeting.segments();
    if (snapshot.transcriptEdited || segments.size() != snapshot.segmentVersions.size())
        return true;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& segment = *segments[i];
        if (segment.edited || segment.isDirty() || segment.id != snapshot.segmentVersions[i].first
            || segment.version() != snapshot.segmentVersions[i].second)
            return true;
    }
    return false;
}

template <class R>
bool recordChangedSince(const std::shared_ptr<R>& record, std::optional<qint64> version, bool editedThen)
{
    if (!record)
        return version.has_value(); // the user deleted it
    // A record that appeared since the snapshot was made by the user too.
    return editedThen || record->edited || record->isDirty() || !version || record->version() != *version;
}

} // namespace

ProcessingResultApplier::ProcessingResultApplier(PersistenceStore& store)
    : m_store(store)
{
}

QUuid ProcessingResultApplier::beginRun(const QUuid& meetingID)
{
    const QUuid run = QUuid::createUuid();
    m_runs.insert(meetingID, run);
    return run;
}

void ProcessingResultApplier::endRun(const QUuid& meetingID, const QUuid& runID)
{
    if (m_runs.value(meetingID) == runID)
        m_runs.remove(meetingID);
}

ProcessingResultApplier::Applied ProcessingResultApplier::apply(const QUuid& runID, const MeetingSnapshot& snapshot,
                                                                const ProcessingResults& results)
{
    Applied applied;
    if (m_runs.value(snapshot.meetingID) != runID) {
        qCInfo(lcStore) << "Resultados de una ejecución sustituida, descartados:" << snapshot.meetingID;
        applied.outcome = Outcome::runSuperseded;
        return applied;
    }
    auto found = m_store.meeting(snapshot.meetingID);
    if (!found || !*found) {
        qCInfo(lcStore) << "Resultados para una reunión que ya no existe, descartados:" << snapshot.meetingID;
        applied.outcome = Outcome::meetingDeleted;
        if (!found)
            applied.error = found.error();
        return applied;
    }
    Meeting& meeting = **found;

    if (results.transcript) {
        applied.keptTranscript = transcriptChangedSince(meeting, snapshot);
        if (!applied.keptTranscript) {
            std::vector<std::shared_ptr<TranscriptSegment>> segments;
            segments.reserve(results.transcript->size());
            for (const TranscriptSegmentDTO& value : *results.transcript) {
                segments.push_back(std::make_shared<TranscriptSegment>(QUuid::createUuid(), value.text, value.start,
                                                                       value.end, value.speaker, value.speakerIndex,
                                                                       false));
            }
            meeting.segmentsStorage.assign(std::move(segments));
        }
    }
    if (results.summary) {
        applied.keptSummary =
            recordChangedSince(meeting.summary.get(), snapshot.summaryVersion, snapshot.summaryEdited);
        if (!applied.keptSummary) {
            meeting.summary.set(std::make_shared<Summary>(QUuid::createUuid(), results.summary->tldr,
                                                          results.summary->bullets, false));
        }
    }
    if (results.minutes) {
        applied.keptMinutes =
            recordChangedSince(meeting.minutes.get(), snapshot.minutesVersion, snapshot.minutesEdited);
        if (!applied.keptMinutes) {
            meeting.minutes.set(std::make_shared<Minutes>(QUuid::createUuid(), results.minutes->title,
                                                          results.minutes->participants,
                                                          results.minutes->decisionsText, results.minutes->notes));
        }
    }
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    if (auto saved = m_store.save(); !saved) {
        meeting.discardChanges();
        applied.outcome = Outcome::saveFailed;
        applied.error = saved.error();
    }
    return applied;
}

} // namespace tessaro
