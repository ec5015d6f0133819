#include "designsystem/Elevation.h"

#include <array>

namespace tessaro {
namespace {

constexpr std::array<QLatin1StringView, 4> kNames{QLatin1StringView("flat"), QLatin1StringView("card"),
                                                  QLatin1StringView("glass"), QLatin1StringView("sheet")};

} // namespace

QLatin1StringView elevationName(Elevation level)
{
    return kNames[std::size_t(level)];
}

std::optional<Elevation> elevationFromName(QStringView name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i])
            return static_cast<Elevation>(i);
    }
    return std::nullopt;
}

ElevationLook elevationLook(Elevation level, bool dark)
{
    switch (level) {
    case Elevation::flat:
        return {ColorToken::background, false, std::nullopt, false, 0, 0, 0};
    case Elevation::card:
        if (dark)
            return {ColorToken::surface, true, ColorToken::border, false, 0, 8, 2};
        return {ColorToken::surface, true, std::nullopt, false, 0.06, 8, 2};
    case Elevation::glass:
        return {std::nullopt, true, std::nullopt, true, 0, 0, 0};
    case Elevation::sheet:
        break;
    }
    return {};
}

} // namespace tessaro
