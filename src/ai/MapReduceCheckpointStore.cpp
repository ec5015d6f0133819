#include "ai/MapReduceCheckpointStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {
const QString kFileName = u"mapreduce-checkpoint.json"_s;
}

QString CheckpointSaveError::description() const
{
    switch (code) {
    case Code::folderUnavailable:
        //: %1 is a folder path
        return QCoreApplication::translate("MapReduceCheckpointStore", "The folder %1 couldn't be created.").arg(path);
    case Code::writeFailed:
        //: %1 is a file path, %2 the system's reason
        return QCoreApplication::translate("MapReduceCheckpointStore", "The file %1 couldn't be written: %2")
            .arg(path, detail);
    }
    return {};
}

MapReduceCheckpointStore::MapReduceCheckpointStore(FileStore fileStore)
    : m_fileStore(std::move(fileStore))
{
}

QString MapReduceCheckpointStore::fileURL(const QUuid& meetingID) const
{
    return m_fileStore.folderPath(meetingID) + u'/' + kFileName;
}

std::expected<void, CheckpointSaveError> MapReduceCheckpointStore::save(const MapReduceCheckpoint& checkpoint) const
{
    const auto folder = m_fileStore.directory(checkpoint.meetingID);
    if (!folder)
        return std::unexpected(CheckpointSaveError{CheckpointSaveError::Code::folderUnavailable, folder.error().path,
                                                   folder.error().description()});
    const QString path = *folder + u'/' + kFileName;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(CheckpointSaveError{CheckpointSaveError::Code::writeFailed, path, file.errorString()});
    const QByteArray bytes = checkpoint.encoded();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return std::unexpected(CheckpointSaveError{CheckpointSaveError::Code::writeFailed, path, file.errorString()});
    return {};
}

std::optional<MapReduceCheckpoint> MapReduceCheckpointStore::load(const QUuid& meetingID) const
{
    QFile file(fileURL(meetingID));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return MapReduceCheckpoint::decoded(file.readAll());
}

void MapReduceCheckpointStore::remove(const QUuid& meetingID) const
{
    QFile::remove(fileURL(meetingID));
}

} // namespace tessaro
