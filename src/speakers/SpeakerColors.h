#pragma once

#include <QColor>
#include <QtGlobal>

#include <array>

namespace tessaro {

/// One colour that tells a speaker apart, in its light and dark appearance (high-contrast
/// appearances use the same values).
struct SpeakerColor {
    QColor light;
    QColor dark;

    friend bool operator==(const SpeakerColor&, const SpeakerColor&) = default;
};

/// The six speaker colours in order: blue, orange, green, purple, pink, teal.
const std::array<SpeakerColor, 6>& speakerColors();

/// The colour of speaker number `speaker`: 1 and 0 take blue, 7 takes blue again.
const SpeakerColor& speakerColor(qint64 speaker);

} // namespace tessaro
