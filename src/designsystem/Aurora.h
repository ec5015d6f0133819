#pragma once

#include "designsystem/ColorToken.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

namespace tessaro {

/// One disc of the aurora; positions and sizes are fractions of the view (diameter of its width).
struct AuroraBlob {
    ColorToken token;
    QPointF center;      ///< x of the width, y of the height, from the top-left corner
    double diameter;     ///< fraction of the view's width
    QPointF drift;       ///< displacement at the far end of the drift, fractions of width (x) and height (y)
    double driftScale;   ///< scale at the far end of the drift; 1 means none
};

/// The three discs, drawn in this order (later above earlier): violet, sky, lilac.
const std::array<AuroraBlob, 3>& auroraBlobs();

/// Transparent margin around a disc bitmap: enough room for the blur to fade out.
int auroraInset(double blurRadius);

/// Disc diameter in pixels for a view width, rounded half away from zero.
int auroraDiscDiameter(const AuroraBlob& blob, double viewWidth);

/// Intensity limited to 0…1.
double clampedAuroraIntensity(double intensity);

/// Where a disc's bitmap sits in a view: its square (disc plus padding), centred on the blob's centre.
QRectF auroraLayerRect(const AuroraBlob& blob, QSizeF viewSize, double blurRadius);

} // namespace tessaro
