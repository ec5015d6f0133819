#include "designsystem/ShadowRenderer.h"

#include "designsystem/internal/GaussianBlur.h"

#include <QPainter>

#include <cmath>

namespace tessaro {

int ShadowRenderer::margin(double radius)
{
    // Three deviations hold all of a Gaussian that an 8-bit alpha can show.
    return int(std::ceil(radius * 1.5));
}

QImage ShadowRenderer::render(QSize shapeSize, double cornerRadius, double radius, const QColor& color)
{
    const int pad = margin(radius);
    QImage image(shapeSize.width() + 2 * pad, shapeSize.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const double corner = std::min({cornerRadius, shapeSize.width() / 2.0, shapeSize.height() / 2.0});
        painter.drawRoundedRect(QRectF(pad, pad, shapeSize.width(), shapeSize.height()), corner, corner);
    }
    gaussianBlur(image, radius / 2);
    return image;
}

QSize ShadowRenderer::ninePatchShapeSize(double cornerRadius, double radius)
{
    const int side = 2 * (int(std::ceil(cornerRadius)) + 2 * margin(radius)) + 1;
    return QSize(side, side);
}

int ShadowRenderer::ninePatchBorder(double cornerRadius, double radius)
{
    return int(std::ceil(cornerRadius)) + 2 * margin(radius);
}

} // namespace tessaro
