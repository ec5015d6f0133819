#include "transcription/internal/DecodedSegment.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

bool isFiller(const QString& token)
{
    return token.isEmpty() || token.startsWith(u'<') || token.startsWith(u'[') || token.startsWith(u'+');
}

QString withoutVariant(const QString& token)
{
    static const QRegularExpression variant(u"\\(\\d+\\)$"_s);
    return QString(token).remove(variant);
}

struct Piece {
    QStringList words;
    double start = 0;
    double end = 0;
};

RecognizedSpeech finished(const Piece& piece, double offset, double duration)
{
    QString text = piece.words.join(u' ');
    text[0] = text[0].toUpper();
    return {text, offset + std::clamp(piece.start, 0.0, duration), offset + std::clamp(piece.end, 0.0, duration)};
}

} // namespace

std::vector<RecognizedSpeech> speechPieces(std::span<const DecodedSegment> segments, double offset, double duration)
{
    std::vector<RecognizedSpeech> results;
    Piece piece;
    for (const DecodedSegment& segment : segments) {
        if (isFiller(segment.token))
            continue;
        const QString word = withoutVariant(segment.token);
        if (word.isEmpty())
            continue;
        if (!piece.words.isEmpty()) {
            const double pause = segment.start - piece.end;
            const bool isLong = piece.end - piece.start >= kLongResult;
            if (pause >= kSentencePause || (isLong && pause > 0)) {
                results.push_back(finished(piece, offset, duration));
                piece = {};
            }
        }
        if (piece.words.isEmpty())
            piece.start = segment.start;
        piece.words.append(word);
        piece.end = segment.end;
    }
    if (!piece.words.isEmpty())
        results.push_back(finished(piece, offset, duration));
    return results;
}

} // namespace tessaro
