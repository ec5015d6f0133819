#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace tessaro {

/// The tray icon of meetings being processed: a faint ring with an arc that fills clockwise from
/// the top as the average progress grows.
namespace ProcessingMenuBarLabel {

/// The ring for `fraction` (0 to 1; values above 1 close the circle, NaN and values up to 0 draw
/// only the track) as a square image of `pixelSize`, drawn in `ink`.
QImage image(double fraction, int pixelSize, const QColor& ink);

/// What the icon says to screen readers and in its tooltip: "Processing" and the fraction as a whole
/// percentage in the current locale.
QString accessibleText(double fraction);

} // namespace ProcessingMenuBarLabel
} // namespace tessaro
