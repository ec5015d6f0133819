#pragma once

#include "store/TranscriptSegment.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// "[MM:SS] Ana: text" for one segment; "[MM:SS] text" for the unknown speaker without an
/// index; none when the text is blank.
std::optional<QString> transcriptLine(const TranscriptSegmentDTO& segment);

/// The lines of the segments, in their order, joined by "\n" (none after the last); "" without
/// any line.
QString transcriptText(const std::vector<TranscriptSegmentDTO>& segments);

} // namespace tessaro
