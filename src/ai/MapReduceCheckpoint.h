#pragma once

#include "ai/DeliverableRecords.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace tessaro {

/// SHA-256 of the text's UTF-8 bytes as 64 lower-case hexadecimal digits.
QString sha256Hex(const QString& text);

/// The key of one stored item: `sha256Hex` of `context`, U+001F and `item`. Chunk notes and split
/// marks are keyed by the run's instructions and the chunk text; pass outputs by the run
/// fingerprint and the pass name.
QString checkpointKey(const QString& context, const QString& item);

/// What a long generation run of one meeting has already obtained from the model, so that a run
/// that stopped goes on without asking again. Kept in memory by the run's session and mirrored
/// to "mapreduce-checkpoint.json" in the meeting's folder.
struct MapReduceCheckpoint {
    QUuid meetingID;
    /// `sha256Hex` of the transcript the run started with: a checkpoint applies only to that text.
    QString transcriptHash;
    /// The notes of each chunk the model answered with content.
    QHash<QString, ChunkNotesDTO> notes;
    /// Chunks whose request failed and which were split into smaller pieces.
    QSet<QString> splitChunks;
    /// The JSON of each finished deliverable pass.
    QHash<QString, QByteArray> reduceOutputs;

    /// The file's content: one compact JSON object with all five members, pass outputs in Base64.
    QByteArray encoded() const;
    /// Reads a file's content. "meetingID" and "transcriptHash" are required; the three
    /// collections may be missing (then empty). None when the bytes do not decode.
    static std::optional<MapReduceCheckpoint> decoded(const QByteArray& bytes);
};

} // namespace tessaro
