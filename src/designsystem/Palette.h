#pragma once

#include "designsystem/ColorToken.h"

#include <QLatin1StringView>

#include <array>
#include <span>

namespace tessaro {

/// One shared colour: its name as screens use it, and its four appearance forms.
struct PaletteEntry {
    QLatin1StringView name;
    HexSet colors;
};

/// The shared colour constants screens use most.
namespace Palette {

/// The accent for text: in plain dark it already uses the high-contrast dark value.
inline constexpr HexSet accentText{0x3A46A0, 0xB3BCF7, 0x2B3585, 0xB3BCF7};

/// Content drawn on brass.
inline constexpr HexSet onBrass{0x0B1024, 0x0B1024, 0x0B1024, 0x0B1024};

/// The speaker colours, in speaker order.
inline constexpr std::array<ColorToken, 4> speakerPalette{ColorToken::speaker1, ColorToken::speaker2,
                                                         ColorToken::speaker3, ColorToken::speaker4};

/// Every named shared colour: the 24 token-named members, then accentText and onBrass.
std::span<const PaletteEntry> entries();

} // namespace Palette
} // namespace tessaro
