#include "meetingviews/view/MeetingPhotoImageProvider.h"

#include "meetingviews/StoredPhoto.h"

#include <QQmlEngine>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace tessaro {

MeetingPhotoImageProvider::MeetingPhotoImageProvider(FileStore fileStore)
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading)
    , m_fileStore(std::move(fileStore))
{
}

void MeetingPhotoImageProvider::install(QQmlEngine& engine, const FileStore& fileStore)
{
    engine.addImageProvider(QString::fromLatin1(kName), new MeetingPhotoImageProvider(fileStore));
}

QImage MeetingPhotoImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image;
    const QString shape = id.section(u'/', 0, 0);
    const double radius = id.section(u'/', 1, 1).toDouble();
    const auto path = StoredPhoto::filePath(m_fileStore, QUrl::fromPercentEncoding(id.section(u'/', 2).toUtf8()));
    if (path && shape == u"tile"_s && requestedSize.width() > 0)
        image = StoredPhoto::decodeTile(*path, requestedSize.width());
    else if (path && shape == u"fit"_s)
        image = StoredPhoto::decode(*path, requestedSize.isValid() ? requestedSize : QSize());
    image = StoredPhoto::withRoundedCorners(image, radius);
    // Qt Quick logs every null image as a failure; a photo whose file is elsewhere is no failure.
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace tessaro
