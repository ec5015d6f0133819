#pragma once

#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "ai/TranscriptText.h"
#include "ai/internal/DeliverableRunState.h"
#include "ai/internal/PassRunner.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <expected>
#include <optional>
#include <stop_token>
#include <vector>

// The chapters of a recording: one request over the whole timeline source, then, in recordings of
// ten minutes or more, pieces of the long stretches no valid chapter covers, each asked for one or
// two chapters of its own.

namespace tessaro {

/// The operation of the "timeline" pass: the chapters of `transcript` (timed lines, or the moments
/// and notes of a long meeting), asked again with a reminder when they are not in the meeting's
/// language. Entries are returned as the model wrote them.
PassOperation<std::vector<TimelineEntryDTO>> requestChapters(QString transcript, std::optional<QString> languageCode,
                                                             std::optional<double> duration, RecordingKind kind,
                                                             const DeliverableGenerator& generator,
                                                             QString instructions, std::stop_token stop);

/// The name of a piece's chapters in the checkpoint: "timeline.split.750-1140" (whole seconds).
QString chapterPieceName(const TranscriptText::TimeSpan& piece);

/// The request for one or two chapters of a piece, with the key moments noted in it (may be empty)
/// and its timed transcript lines.
QString pieceChaptersPrompt(const TranscriptText::TimeSpan& piece, const std::optional<QString>& languageCode,
                            RecordingKind kind, const QString& keyMoments, const QString& pieceTranscript);

/// `entries` with chapters added for the long stretches of the recording that no valid chapter
/// covers, until more than eleven are valid or six pieces were asked; added chapters follow the
/// given ones, unsorted. Pieces found in the run's checkpoint are not asked again. A silent
/// remote backend ends the refinement with what it has; a cancellation, the move to the
/// background or a busy model end it with that error.
QCoro::Task<std::expected<std::vector<TimelineEntryDTO>, ModelRequestError>>
generateChapters(DeliverableRunState& run, std::vector<TimelineEntryDTO> entries);

} // namespace tessaro
