#pragma once

#include "ai/AIModelGate.h"
#include "ai/FoundationModelsAIService.h"
#include "ai/MapReduceCheckpointSession.h"
#include "ai/internal/DeliverableRunState.h"
#include "ai/tests/doubles/ScriptedDeliverableGenerator.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

// What the tests of long transcripts share: a run state over a scripted generator, a meeting of
// generated segments of any length, chunk notes made from the chunk the model was sent, and a
// checkpoint session over a real file in a temporary folder.

namespace tessaro::testing {

/// Retries of a busy model without waiting, `retries` times.
AIRetryPolicy immediateRetries(int retries = 0);

/// A meeting of two speakers with one segment every `spacing` seconds until `duration`; each
/// segment's text is distinct (its number and a rotating subject), 80 to 120 characters long.
std::vector<TranscriptSegmentDTO> generatedMeeting(double duration, double spacing = 8);

/// The part number N of a chunk notes prompt ("This is part N of M …").
int chunkPromptNumber(const QString& prompt);
/// The chunk of a chunk notes prompt: what follows "Transcript part:\n".
QString chunkOfPrompt(const QString& prompt);
/// The time text of the first line of a chunk ("[12:30] [Speaker 1] …" gives "12:30").
QString firstTimeOf(const QString& chunk);

/// Notes of the chunk sent in `prompt`: one topic, one key point, one person, one quote and a
/// timeline entry at the chunk's first time, each naming that time.
ChunkNotesDTO notesOfChunk(const QString& prompt);

/// A deliverable run's state over a scripted generator on the computer.
class LongRunHarness {
public:
    explicit LongRunHarness(int budget = 12000, int busyRetries = 0);

    AIModelGate gate;
    ScriptedDeliverableGenerator generator;
    FoundationModelsAIService service;
    FoundationModelsAIService::Request request;
    FoundationModelsAIService::Prepared prepared;
    int budget;

    /// A new run state over the request as it stands now (the request is not copied: change it
    /// only before this call).
    DeliverableRunState& start(DeliverableRunContext context = {});
    DeliverableRunState& run() { return *m_run; }

private:
    std::optional<DeliverableRunState> m_run;
};

/// A checkpoint session of one meeting over a real file in a temporary folder, opened again as a
/// new session for each run.
class CheckpointFolder {
public:
    CheckpointFolder();

    /// A new session for `transcript`, adopting what the file holds for that text.
    MapReduceCheckpointSession& open(const QString& transcript);
    MapReduceCheckpointSession& session() { return *m_session; }
    MapReduceCheckpointStore store() const;
    const QUuid& meetingID() const { return m_meetingID; }

private:
    QTemporaryDir m_folder;
    QUuid m_meetingID = QUuid::createUuid();
    std::unique_ptr<MapReduceCheckpointSession> m_session;
};

} // namespace tessaro::testing
