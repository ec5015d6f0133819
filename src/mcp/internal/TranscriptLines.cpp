#include "mcp/internal/TranscriptLines.h"

#include "store/ClockText.h"
#include "transcription/TranscriptSegments.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace tessaro {

std::optional<QString> transcriptLine(const TranscriptSegmentDTO& segment)
{
    const QString text = segment.text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QString time = u'[' + clockText(segment.start) + u"] "_s;
    if (segment.speaker == Speaker::unknown && segment.speakerIndex <= 0)
        return time + text;
    return time + speakerLabel(segment) + u": "_s + text;
}

QString transcriptText(const std::vector<TranscriptSegmentDTO>& segments)
{
    QStringList lines;
    for (const auto& segment : segments) {
        if (auto line = transcriptLine(segment))
            lines.append(std::move(*line));
    }
    return lines.join(u'\n');
}

} // namespace tessaro
