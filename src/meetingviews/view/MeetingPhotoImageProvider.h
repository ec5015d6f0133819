#pragma once

#include "store/FileStore.h"

#include <QQuickImageProvider>

class QQmlEngine;

namespace tessaro {

/// Serves meeting photos' stored files, decoded off the GUI thread with their orientation applied
/// and their corners rounded, under image://meetingphoto/:
/// "tile/<corner radius>/<relative path>": a square cut from the middle, as large as the requested width;
/// "fit/<corner radius>/<relative path>": the whole photo within the requested size (at most 2048 pixels).
/// The path is percent-encoded. A missing or undecodable file gives a one-pixel clear image, and
/// the views show their placeholder.
class MeetingPhotoImageProvider : public QQuickImageProvider
{
public:
    /// The provider's name in image URLs.
    static constexpr const char* kName = "meetingphoto";

    explicit MeetingPhotoImageProvider(FileStore fileStore);

    /// Adds a provider over `fileStore` to `engine`, which owns it.
    static void install(QQmlEngine& engine, const FileStore& fileStore);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    FileStore m_fileStore;
};

} // namespace tessaro
