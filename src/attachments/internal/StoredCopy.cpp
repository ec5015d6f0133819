#include "attachments/internal/StoredCopy.h"

#include <QDir>

namespace tessaro {

std::optional<QString> storedCopyPath(const FileStore& fileStore, const QUuid& meetingID,
                                      const std::optional<QString>& relativePath)
{
    if (!relativePath || relativePath->isEmpty())
        return std::nullopt;
    const QString path = QDir::cleanPath(fileStore.absolutePath(*relativePath));
    if (!path.startsWith(QDir::cleanPath(fileStore.folderPath(meetingID)) + u'/'))
        return std::nullopt;
    return path;
}

} // namespace tessaro
