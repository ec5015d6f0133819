#pragma once

#include "processing/PipelineError.h"
#include "processing/internal/PipelineFailureRecorder.h"
#include "processing/internal/PipelineContext.h"
#include "store/Meeting.h"
#include "store/PipelineErrorKinds.h"
#include "store/TranscriptSegment.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>

#include <expected>
#include <optional>
#include <vector>

// The stages of a processing run, in the order the run calls them. Every stage runs on the GUI
// thread, works on the live meeting the run holds, and suspends while an engine works off it.
// A stage that notices a cancellation never records a failure itself: it returns
// `RequestCancelled` (or, where it settles the run itself, hands the meeting to
// `handleCancellation`). Failures are recorded through the coordinator's `failures()`.

namespace tessaro {

/// True for the error a stage returns when it noticed that its run was cancelled.
inline bool isCancellation(const PipelineError& error)
{
    return error.as<RequestCancelled>() != nullptr;
}

// Transcription.

/// True when the meeting has no transcript, one of its recordings has a track, and the audio of
/// its latest recording is not on this computer: the run then leaves the meeting alone.
bool awaitsLocalAudio(PipelineContext& context, const Meeting& meeting);
/// Transcribes every captured track of the meeting's latest recording in the chosen language
/// with the personal vocabulary, and merges the tracks by time (ordered by start, then end).
QCoro::Task<std::expected<std::vector<TranscriptSegmentDTO>, PipelineError>> transcribe(PipelineContext& context,
                                                                                       Meeting& meeting);

// Redaction.

/// The segments with their texts redacted under the meeting's redaction policy (the same list
/// when the policy has no categories); stores the meeting's redaction counts.
QCoro::Task<std::vector<TranscriptSegmentDTO>> redactTranscript(PipelineContext& context,
                                                               std::vector<TranscriptSegmentDTO> segments,
                                                               Meeting& meeting);
/// Redacts the meeting's stored deliverable texts and records the counts in its ledger.
void recordDeliverableRedactions(PipelineContext& context, Meeting& meeting, const std::optional<QString>& language);

// Keyword markers.

/// Places automatic markers where the transcript says the user's keywords; only for a
/// recording that came with a watch preprocessing file. Does not save.
void addKeywordMarkers(PipelineContext& context, Meeting& meeting);

// Speakers.

/// Diarizes the single captured track and stores the speakers and voice-profile suggestions.
/// Records its own failures on the meeting and lets the run go on; only a cancellation comes back.
QCoro::Task<std::expected<void, RequestCancelled>> identifySpeakersStage(PipelineContext& context, Meeting& meeting);
/// The body of an on-demand speaker identification of a finished meeting. The coordinator
/// clears its bookkeeping when it returns.
QCoro::Task<> identifySpeakersOnDemand(PipelineContext& context, Meeting& meeting);

// AI deliverables.

/// Generates and stores the meeting's deliverables; leaves the meeting `ready` or `failed`,
/// records its own failures and settles its own cancellation. `overwriteEdits` lets it replace
/// a summary and minutes the user edited.
QCoro::Task<> generateDeliverables(PipelineContext& context, Meeting& meeting, bool overwriteEdits);

// Cancelled run settlement.

/// Decides how a cancelled run leaves the meeting: the user's cancellation ends `failed` with
/// the cancellation text; any other end records `condition`, or gives a meeting with a complete
/// earlier result back as `ready`.
void handleCancellation(PipelineContext& context, Meeting& meeting, PipelineCondition condition,
                        const std::optional<PipelineAppState>& appState);

} // namespace tessaro
