#pragma once

#include "store/FileStore.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace tessaro {

/// The file a record's relative path names, when it lies inside the meeting's own folder; none
/// otherwise, so that a damaged or foreign path never makes us read or delete another file.
std::optional<QString> storedCopyPath(const FileStore& fileStore, const QUuid& meetingID,
                                      const std::optional<QString>& relativePath);

} // namespace tessaro
