#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace tessaro {

/// Icons named like the symbols screens ask for ("sparkles", "trash", "xmark.octagon"…): our own SVG
/// drawings first, then the desktop's freedesktop icon theme, then a plain circle.
namespace Symbols {

/// Names that have a drawing of our own.
QStringList ownSymbolNames();

/// Whether a name has a drawing of our own.
bool hasOwnDrawing(const QString& name);

/// The freedesktop icon name tried when there is no drawing of our own, or an empty string.
QString freedesktopName(const QString& name);

/// The icon as a square image of `pixelSize`, painted in `color`; unknown names give a circle and a warning.
QImage render(const QString& name, int pixelSize, const QColor& color);

} // namespace Symbols
} // namespace tessaro
