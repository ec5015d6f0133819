#pragma once

#include <QColor>
#include <QLatin1StringView>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace tessaro {

/// The 29 named colours of the application, in table order.
enum class ColorToken : std::uint8_t {
    background, surface, selected, border, textPrimary, textSecondary, muted, accent, onAccent,
    success, warning, danger, brandUltramarine, brandMidnight, brass, ultramarine, onUltramarine,
    recordRed, onRecordRed, recordText, done, speaker1, speaker2, speaker3, speaker4,
    auroraBackground, auroraViolet, auroraSky, auroraLilac,
};

/// Number of colour tokens.
inline constexpr int kColorTokenCount = 29;

/// Index of one of the four appearance forms inside a HexSet.
enum class AppearanceVariant : std::uint8_t { light = 0, dark = 1, highContrastLight = 2, highContrastDark = 3 };

/// The appearance form for a colour scheme and a contrast setting.
constexpr AppearanceVariant appearanceVariant(bool dark, bool highContrast)
{
    return static_cast<AppearanceVariant>((dark ? 1 : 0) + (highContrast ? 2 : 0));
}

/// Four opaque 0x00RRGGBB colours, one per appearance form; translucency is applied where a colour is used.
struct HexSet {
    std::uint32_t light = 0;
    std::uint32_t dark = 0;
    std::uint32_t highContrastLight = 0;
    std::uint32_t highContrastDark = 0;

    /// The 0x00RRGGBB value of one appearance form.
    constexpr std::uint32_t value(AppearanceVariant variant) const
    {
        switch (variant) {
        case AppearanceVariant::light: return light;
        case AppearanceVariant::dark: return dark;
        case AppearanceVariant::highContrastLight: return highContrastLight;
        case AppearanceVariant::highContrastDark: return highContrastDark;
        }
        return light;
    }

    /// The opaque sRGB colour of one appearance form.
    QColor color(AppearanceVariant variant) const { return QColor::fromRgb(QRgb(0xFF000000u | value(variant))); }

    friend constexpr bool operator==(const HexSet&, const HexSet&) = default;
};

/// Every token in declaration order.
const std::array<ColorToken, kColorTokenCount>& allColorTokens();

/// The token's name, which is also its stored form ("background", … "auroraLilac").
QLatin1StringView colorTokenName(ColorToken token);

/// The token whose name equals the text exactly (case-sensitive), or none.
std::optional<ColorToken> colorTokenFromName(QStringView name);

/// The token's four colours, from the constant table.
HexSet hexSet(ColorToken token);

} // namespace tessaro
