#pragma once

#include "ai/MapReduceCheckpoint.h"
#include "store/FileStore.h"

#include <QString>
#include <QUuid>

#include <expected>
#include <optional>

namespace tessaro {

/// Why a checkpoint could not be written.
struct CheckpointSaveError {
    enum class Code {
        folderUnavailable, ///< the meeting's folder could not be created
        writeFailed,       ///< the file could not be written or committed
    };
    Code code;
    QString path;
    /// The system's description of the failure.
    QString detail;

    QString description() const;
};

/// Locates, reads, writes and removes the checkpoint file of each meeting:
/// "mapreduce-checkpoint.json" in the meeting's folder. Holds no state; safe to copy to any thread.
class MapReduceCheckpointStore {
public:
    explicit MapReduceCheckpointStore(FileStore fileStore);

    /// The file's path for the meeting; creates nothing.
    QString fileURL(const QUuid& meetingID) const;
    /// Writes the checkpoint into its meeting's folder (created when missing), replacing any
    /// previous file atomically: a failed write leaves the previous file whole.
    std::expected<void, CheckpointSaveError> save(const MapReduceCheckpoint& checkpoint) const;
    /// The meeting's stored checkpoint; none when the file is missing, unreadable or does not decode.
    std::optional<MapReduceCheckpoint> load(const QUuid& meetingID) const;
    /// Deletes the meeting's file when there is one; a failed deletion is ignored.
    void remove(const QUuid& meetingID) const;

    const FileStore& fileStore() const { return m_fileStore; }

private:
    FileStore m_fileStore;
};

} // namespace tessaro
