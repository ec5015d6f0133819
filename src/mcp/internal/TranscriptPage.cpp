#include "mcp/internal/TranscriptPage.h"

#include "platform/Graphemes.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace tessaro {

namespace {

/// The UTF-16 index where each grapheme cluster starts, followed by the text's length.
std::vector<qsizetype> characterBoundaries(const QString& text)
{
    std::vector<qsizetype> boundaries{0};
    std::ranges::copy(graphemeEnds(text), std::back_inserter(boundaries));
    return boundaries;
}

} // namespace

TranscriptPage transcriptPage(const QString& text, qint64 offset, qint64 limit)
{
    const auto boundaries = characterBoundaries(text);
    const auto count = qint64(boundaries.size()) - 1;
    const auto characterAt = [&](qint64 index) {
        return QStringView(text).sliced(boundaries[index], boundaries[index + 1] - boundaries[index]);
    };

    const qint64 start = std::clamp<qint64>(offset, 0, count);
    const qint64 windowEnd = start + std::max<qint64>(limit, 1);
    qint64 cut = std::min(windowEnd, count);
    if (windowEnd < count) {
        for (qint64 position = cut - 1; position >= start; --position) {
            if (characterAt(position) == u'\n') {
                if (position > start)
                    cut = position + 1;
                break;
            }
        }
    }

    // A final line end belongs to the page's range but not to its text.
    const bool endsWithLineEnd = cut > start && characterAt(cut - 1) == u'\n';
    const qsizetype textEnd = boundaries[endsWithLineEnd ? cut - 1 : cut];
    QString pageText = text.sliced(boundaries[start], textEnd - boundaries[start]);
    TranscriptPage page{pageText, start, cut, std::nullopt, count};
    if (cut < count)
        page.nextOffset = cut;
    return page;
}

} // namespace tessaro
