#include "designsystem/internal/GaussianBlur.h"

#include <array>
#include <cmath>
#include <vector>

namespace tessaro {
namespace {

// Widths of three box filters whose succession matches a Gaussian of this sigma.
std::array<int, 3> boxWidths(double sigma)
{
    const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m = std::round((12 * sigma * sigma - 3 * lower * lower - 4 * 3 * lower - 3 * 3) / (-4 * lower - 4));
    std::array<int, 3> widths{};
    for (int i = 0; i < 3; ++i)
        widths[std::size_t(i)] = i < m ? lower : upper;
    return widths;
}

// One box pass along a line of `count` pixels, `stride` apart; edges read as transparent.
void boxLine(quint32* line, int count, int stride, int radius, std::vector<quint32>& scratch)
{
    scratch.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        scratch[std::size_t(i)] = line[i * stride];
    const int width = 2 * radius + 1;
    std::array<int, 4> sum{};
    const auto add = [&](int index, int sign) {
        if (index < 0 || index >= count)
            return;
        const quint32 p = scratch[std::size_t(index)];
        sum[0] += sign * int(p >> 24);
        sum[1] += sign * int((p >> 16) & 0xFF);
        sum[2] += sign * int((p >> 8) & 0xFF);
        sum[3] += sign * int(p & 0xFF);
    };
    for (int i = -radius; i < radius; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        add(i + radius, 1);
        const auto channel = [&](int c) { return quint32((sum[std::size_t(c)] + width / 2) / width); };
        line[i * stride] = (channel(0) << 24) | (channel(1) << 16) | (channel(2) << 8) | channel(3);
        add(i - radius, -1);
    }
}

} // namespace

void gaussianBlur(QImage& image, double sigma)
{
    if (sigma < 0.5 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    auto* pixels = reinterpret_cast<quint32*>(image.bits());
    const int stride = int(image.bytesPerLine() / 4);
    std::vector<quint32> scratch;
    for (int box : boxWidths(sigma)) {
        const int radius = (box - 1) / 2;
        for (int y = 0; y < h; ++y)
            boxLine(pixels + y * stride, w, 1, radius, scratch);
        for (int x = 0; x < w; ++x)
            boxLine(pixels + x, h, stride, radius, scratch);
    }
}

} // namespace tessaro
