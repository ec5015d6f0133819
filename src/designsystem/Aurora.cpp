#include "designsystem/Aurora.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

const std::array<AuroraBlob, 3>& auroraBlobs()
{
    static constexpr std::array<AuroraBlob, 3> blobs{{
        {ColorToken::auroraViolet, {0.14, 0.10}, 0.64, {0.21, 0.07}, 1.0},
        {ColorToken::auroraSky, {0.96, 0.46}, 0.72, {-0.18, -0.10}, 1.0},
        {ColorToken::auroraLilac, {0.36, 0.96}, 0.58, {0.14, 0.0}, 1.2},
    }};
    return blobs;
}

int auroraInset(double blurRadius)
{
    return int(std::ceil(blurRadius * 2.5));
}

int auroraDiscDiameter(const AuroraBlob& blob, double viewWidth)
{
    return int(std::round(blob.diameter * viewWidth));
}

double clampedAuroraIntensity(double intensity)
{
    return std::clamp(intensity, 0.0, 1.0);
}

QRectF auroraLayerRect(const AuroraBlob& blob, QSizeF viewSize, double blurRadius)
{
    const double side = auroraDiscDiameter(blob, viewSize.width()) + 2 * auroraInset(blurRadius);
    const QPointF centre(blob.center.x() * viewSize.width(), blob.center.y() * viewSize.height());
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

} // namespace tessaro
