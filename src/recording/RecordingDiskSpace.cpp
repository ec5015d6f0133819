#include "recording/RecordingDiskSpace.h"

#include <QStorageInfo>

namespace tessaro {

std::expected<void, CaptureError> checkFreeSpaceForRecording(std::optional<qint64> availableBytes)
{
    if (availableBytes && *availableBytes < minimumFreeBytesForRecording)
        return std::unexpected(CaptureError::of(CaptureError::Code::noDiskSpace));
    return {};
}

std::optional<qint64> availableBytes(const QString& path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}

} // namespace tessaro
