#include "designsystem/AuroraBlobCache.h"

#include "designsystem/Aurora.h"
#include "designsystem/internal/GaussianBlur.h"

#include <QMutexLocker>
#include <QPainter>

namespace tessaro {
namespace {

QImage renderDisc(ColorToken token, int diameter, double blurRadius, double opacity)
{
    const int inset = auroraInset(blurRadius);
    const int side = diameter + 2 * inset;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor colour = hexSet(token).color(AppearanceVariant::light);
        colour.setAlphaF(float(opacity));
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(inset, inset, diameter, diameter));
    }
    // The blur radius is treated as the Gaussian's standard deviation; the inset of 2.5 radii holds its visible tail.
    gaussianBlur(image, blurRadius);
    return image;
}

} // namespace

QImage AuroraBlobCache::image(ColorToken token, int diameter, double blurRadius, double opacity)
{
    if (diameter <= 0)
        return {};
    const Key key{int(token), diameter, blurRadius, opacity};
    QMutexLocker lock(&m_mutex);
    if (const auto found = m_images.constFind(key); found != m_images.cend())
        return *found;
    QImage image = renderDisc(token, diameter, blurRadius, opacity);
    if (image.isNull())
        return image;
    if (m_images.size() >= kCapacity)
        m_images.clear();
    m_images.insert(key, image);
    return image;
}

int AuroraBlobCache::size() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_images.size());
}

} // namespace tessaro
