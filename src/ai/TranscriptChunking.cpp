#include "ai/TranscriptChunking.h"

#include "ai/WeightedLength.h"
#include "platform/Graphemes.h"

#include <QStringView>

#include <deque>

namespace tessaro {

using namespace Qt::StringLiterals;

QString truncatedToWeightedLength(const QString& text, qsizetype limit)
{
    if (weightedLength(text) <= limit)
        return text;
    qsizetype total = 0;
    qsizetype start = 0;
    for (const qsizetype end : graphemeEnds(text)) {
        total += 1 + wideScalarSurcharge(QStringView(text).sliced(start, end - start));
        if (total > limit)
            break;
        start = end;
    }
    return text.left(start);
}

QStringList chunkTranscript(const QString& text, qsizetype maxWeightedLength, qsizetype overlapLines)
{
    if (weightedLength(text) <= maxWeightedLength)
        return {text};

    // Only a lone line feed separates lines: a line feed right after a carriage return belongs to
    // that CR LF character and stays inside the line.
    QStringList lines;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n' && !(i > 0 && text.at(i - 1) == u'\r')) {
            lines.append(text.sliced(lineStart, i - lineStart));
            lineStart = i + 1;
        }
    }
    lines.append(text.sliced(lineStart));

    QStringList chunks;
    std::deque<std::pair<QString, qsizetype>> current; // each line with its weight (line feed included)
    qsizetype weight = 0;
    const auto joined = [&current] {
        QStringList parts;
        for (const auto& [line, lineWeight] : current)
            parts.append(line);
        return parts.join(u'\n');
    };
    for (const QString& line : std::as_const(lines)) {
        const qsizetype lineWeight = weightedLength(line) + 1;
        if (weight + lineWeight > maxWeightedLength && !current.empty()) {
            chunks.append(joined());
            while (qsizetype(current.size()) > std::max<qsizetype>(overlapLines, 0))
                current.pop_front();
            weight = 0;
            for (const auto& [kept, keptWeight] : current)
                weight += keptWeight;
        }
        current.emplace_back(line, lineWeight);
        weight += lineWeight;
    }
    if (!current.empty())
        chunks.append(joined());
    return chunks;
}

} // namespace tessaro
