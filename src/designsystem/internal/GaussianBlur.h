#pragma once

#include <QImage>

namespace tessaro {

/// Blurs a premultiplied ARGB image in place with a Gaussian of the given standard deviation (pixels),
/// approximated by three box passes so that the cost does not grow with the radius.
void gaussianBlur(QImage& image, double sigma);

} // namespace tessaro
