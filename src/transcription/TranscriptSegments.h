#pragma once

#include "store/TranscriptSegment.h"

#include <QString>

#include <vector>

namespace tessaro {

/// The label of a segment's speaker: the side's word ("You", "Others", "Speaker") while no
/// speaker is identified (index below 1), else the trimmed name when there is one, else
/// "Speaker <index>".
QString speakerLabel(const TranscriptSegmentDTO& segment);

/// One line "[label] text" per segment, in list order, joined by line feeds (none after the last).
QString labeledTranscript(const std::vector<TranscriptSegmentDTO>& segments);

/// The per-track lists as one, ordered by start and then end; ties keep the order given.
std::vector<TranscriptSegmentDTO> merged(const std::vector<std::vector<TranscriptSegmentDTO>>& tracks);

} // namespace tessaro
