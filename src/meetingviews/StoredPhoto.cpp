#include "meetingviews/StoredPhoto.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

namespace tessaro::StoredPhoto {
namespace {

/// The size of `stored` reduced to fit `bound` and the largest side, keeping its proportions.
QSize fitted(QSize stored, QSize bound)
{
    double scale = 1.0;
    if (bound.width() > 0)
        scale = std::min(scale, double(bound.width()) / stored.width());
    if (bound.height() > 0)
        scale = std::min(scale, double(bound.height()) / stored.height());
    scale = std::min(scale, double(kLargestSide) / std::max(stored.width(), stored.height()));
    return QSize(std::max(1, int(stored.width() * scale)), std::max(1, int(stored.height() * scale)));
}

/// Reads the image at `size` (its orientation applied afterwards, so `size` is of the stored,
/// unturned picture); the size of the stored picture is passed to `choose`.
template <class Choose>
QImage read(const QString& path, Choose choose)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid() && !stored.isEmpty())
        reader.setScaledSize(choose(stored));
    return reader.read();
}

} // namespace

std::optional<QString> filePath(const FileStore& fileStore, const QString& relativePath)
{
    if (relativePath.isEmpty() || QDir::isAbsolutePath(relativePath))
        return std::nullopt;
    const QString base = QDir::cleanPath(fileStore.baseURL());
    const QString path = QDir::cleanPath(base + u'/' + relativePath);
    // A record names a file of its own meeting; a path that climbs out of the base folder names
    // none, whatever wrote it.
    if (!path.startsWith(base + u'/'))
        return std::nullopt;
    return path;
}

QImage decode(const QString& path, QSize bound)
{
    // The bound is given for the picture as shown: turned a quarter, its sides swap.
    QImageReader probe(path);
    probe.setAutoTransform(true);
    const bool turned = probe.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize storedBound = turned ? bound.transposed() : bound;
    QImage image = read(path, [&](QSize stored) { return fitted(stored, storedBound); });
    // Formats whose size is only known once decoded are reduced afterwards.
    if (!image.isNull() && fitted(image.size(), bound) != image.size())
        image = image.scaled(fitted(image.size(), bound), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage decodeTile(const QString& path, int side)
{
    // The shorter side just covers the tile; a smaller picture is not enlarged.
    const auto covering = [side](QSize stored) {
        const double scale = std::min(1.0, double(side) / std::min(stored.width(), stored.height()));
        return QSize(std::max(1, int(std::lround(stored.width() * scale))),
                     std::max(1, int(std::lround(stored.height() * scale))));
    };
    QImage image = read(path, covering);
    if (image.isNull())
        return image;
    if (covering(image.size()) != image.size())
        image = image.scaled(covering(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int edge = std::min({side, image.width(), image.height()});
    return image.copy((image.width() - edge) / 2, (image.height() - edge) / 2, edge, edge);
}

QImage withRoundedCorners(const QImage& image, qreal radius)
{
    if (image.isNull() || radius <= 0)
        return image;
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(image));
    painter.drawRoundedRect(QRectF(rounded.rect()), radius, radius);
    return rounded;
}

} // namespace tessaro::StoredPhoto
