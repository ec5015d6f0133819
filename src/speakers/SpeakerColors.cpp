#include "speakers/SpeakerColors.h"

#include <algorithm>

namespace tessaro {

const std::array<SpeakerColor, 6>& speakerColors()
{
    static const std::array<SpeakerColor, 6> colors{{
        {QColor(10, 93, 191), QColor(108, 180, 255)},  // blue
        {QColor(155, 72, 0), QColor(255, 169, 77)},    // orange
        {QColor(27, 110, 54), QColor(95, 208, 126)},   // green
        {QColor(134, 61, 178), QColor(208, 140, 240)}, // purple
        {QColor(170, 46, 103), QColor(255, 138, 192)}, // pink
        {QColor(11, 107, 115), QColor(79, 195, 207)},  // teal
    }};
    return colors;
}

const SpeakerColor& speakerColor(qint64 speaker)
{
    return speakerColors()[size_t((std::max<qint64>(speaker, 1) - 1) % 6)];
}

} // namespace tessaro
