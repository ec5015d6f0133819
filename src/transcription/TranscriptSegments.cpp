#include "transcription/TranscriptSegments.h"

#include <QStringList>

#include <algorithm>

namespace tessaro {

QString speakerLabel(const TranscriptSegmentDTO& segment)
{
    if (segment.speakerIndex < 1)
        return speakerLabel(segment.speaker);
    if (segment.speakerName) {
        const QString name = segment.speakerName->trimmed();
        if (!name.isEmpty())
            return name;
    }
    return numberedSpeakerLabel(segment.speakerIndex);
}

QString labeledTranscript(const std::vector<TranscriptSegmentDTO>& segments)
{
    QStringList lines;
    lines.reserve(qsizetype(segments.size()));
    for (const TranscriptSegmentDTO& segment : segments)
        lines << u'[' + speakerLabel(segment) + QStringLiteral("] ") + segment.text;
    return lines.join(u'\n');
}

std::vector<TranscriptSegmentDTO> merged(const std::vector<std::vector<TranscriptSegmentDTO>>& tracks)
{
    std::vector<TranscriptSegmentDTO> all;
    for (const auto& track : tracks)
        all.insert(all.end(), track.begin(), track.end());
    std::ranges::stable_sort(all, [](const TranscriptSegmentDTO& a, const TranscriptSegmentDTO& b) {
        return a.start != b.start ? a.start < b.start : a.end < b.end;
    });
    return all;
}

} // namespace tessaro
