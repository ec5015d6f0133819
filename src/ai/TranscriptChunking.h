#pragma once

#include <QString>
#include <QStringList>

// Cutting texts to a budget of weighted length (see WeightedLength.h): a prefix that fits, and a
// transcript cut at line ends into chunks that fit, consecutive chunks sharing a few lines. Pure
// functions; any thread.

namespace tessaro {

/// The longest prefix of whole characters whose weighted length is at most `limit`; the text
/// itself when it fits, the empty text for a limit of 0 or less.
QString truncatedToWeightedLength(const QString& text, qsizetype limit);

/// The text cut at lone line feeds into chunks of whole lines joined by "\n", each of weighted
/// length at most `maxWeightedLength` counting 1 per line feed, except a single heavier line,
/// which stays whole. Each chunk after the first starts with the last `overlapLines` lines of the
/// one before. A text that fits is the only chunk. Never empty. A CR LF is one character and never
/// splits.
QStringList chunkTranscript(const QString& text, qsizetype maxWeightedLength, qsizetype overlapLines);

} // namespace tessaro
