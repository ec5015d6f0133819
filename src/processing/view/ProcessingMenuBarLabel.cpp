#include "processing/view/ProcessingMenuBarLabel.h"

#include "processing/view/ProcessingStageRowListModel.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tessaro {

QImage ProcessingMenuBarLabel::image(double fraction, int pixelSize, const QColor& ink)
{
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Drawn on a 16-unit grid, as the menu bar's own symbols are, and scaled to the size asked.
    const double scale = pixelSize / 16.0;
    painter.scale(scale, scale);
    const QRectF area(0, 0, 16, 16);
    const double lineWidth = 2;
    const double radius = (std::min(area.width(), area.height()) - lineWidth) / 2;
    const QRectF circle(area.center().x() - radius, area.center().y() - radius, 2 * radius, 2 * radius);

    QColor track = ink;
    track.setAlphaF(ink.alphaF() * 0.3);
    painter.setPen(QPen(track, lineWidth));
    painter.drawEllipse(circle);

    // NaN compares false, so it draws no arc.
    if (fraction > 0) {
        const double swept = std::min(fraction, 1.0) * 360.0;
        QPainterPath arc;
        arc.arcMoveTo(circle, 90);
        arc.arcTo(circle, 90, -swept);
        painter.setPen(QPen(ink, lineWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(arc);
    }
    return image;
}

QString ProcessingMenuBarLabel::accessibleText(double fraction)
{
    //: The tray icon of meetings being processed; %1 is their average progress, e.g. "63%".
    return QCoreApplication::translate("ProcessingMenuBarLabel", "Processing %1")
        .arg(ProcessingStageRowListModel::percentText(fraction));
}

} // namespace tessaro
