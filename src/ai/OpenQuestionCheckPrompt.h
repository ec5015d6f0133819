#pragma once

#include "store/MeetingEnums.h"
#include "store/TranscriptSegment.h"

#include <QString>

#include <optional>
#include <vector>

// The check of one open question listed in a recording's insights: the transcript lines around
// the place where it was asked, and the prompt that asks whether they answer it. Stateless; any
// thread.

namespace tessaro::AIPrompts {

/// The timed lines from 30 seconds before to 120 seconds after the start of the segment that best
/// matches `question` (scored with its neighbours), cut to a weighted length of 2400; none when
/// there are no segments or nothing matches.
std::optional<QString> openQuestionExcerpt(const QString& question, const std::vector<TranscriptSegmentDTO>& segments);

/// The prompt that asks whether `question` was answered, rhetorical or left open in `excerpt`.
QString openQuestionCheckPrompt(const QString& question, const QString& excerpt, RecordingKind kind);

} // namespace tessaro::AIPrompts
