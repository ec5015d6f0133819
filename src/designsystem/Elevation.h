#pragma once

#include "designsystem/ColorToken.h"

#include <QLatin1StringView>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tessaro {

/// The surface levels a view can sit on, from the page background to a floating glass pane.
enum class Elevation : std::uint8_t { flat, card, glass, sheet };

/// The level's name ("flat", "card", "glass", "sheet").
QLatin1StringView elevationName(Elevation level);

/// The level with exactly this name, or none.
std::optional<Elevation> elevationFromName(QStringView name);

/// What a level draws behind its content in one colour scheme.
struct ElevationLook {
    std::optional<ColorToken> fill;     ///< colour painted behind the content, if any
    bool followsShape = false;          ///< false: the fill ignores the corner radius and covers the whole area
    std::optional<ColorToken> border;   ///< 1-point hairline inside the shape, if any
    bool glass = false;                 ///< the drawn glass surface instead of a fill
    double shadowOpacity = 0;           ///< opacity of the brandMidnight shadow, 0 for none
    double shadowRadius = 0;            ///< blur radius of the shadow, in points
    double shadowOffsetY = 0;           ///< downward offset of the shadow, in points
};

/// The look of a level; only the card level depends on the colour scheme (hairline in dark, faint shadow in light).
ElevationLook elevationLook(Elevation level, bool dark);

} // namespace tessaro
