#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace tessaro {

/// Soft drop shadows of rounded rectangles, drawn by us because Qt Quick 6.4 has no shadow effect.
namespace ShadowRenderer {

/// Margin the shadow bitmap adds on every side of the shape for a blur radius.
int margin(double radius);

/// The shadow of a rounded rectangle of `shapeSize` and `cornerRadius`, blurred with `radius`
/// (a blur extent: the Gaussian's deviation is half of it), in `color` including its alpha.
/// The image is shapeSize plus margin() on every side.
QImage render(QSize shapeSize, double cornerRadius, double radius, const QColor& color);

/// The smallest shape whose shadow can be stretched as a nine-patch to any larger size: its straight
/// middle is far enough from the corners that the blur there no longer sees them.
QSize ninePatchShapeSize(double cornerRadius, double radius);

/// Width of the fixed border of that nine-patch, measured in the shadow image.
int ninePatchBorder(double cornerRadius, double radius);

} // namespace ShadowRenderer
} // namespace tessaro
