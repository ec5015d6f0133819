#include "designsystem/ColorToken.h"

namespace tessaro {
namespace {

// One row per appearance form, one column per token: indexing by case number needs no lookup by name.
constexpr std::array<std::array<std::uint32_t, kColorTokenCount>, 4> kTable{{
    {0xF7F6F2, 0xFFFFFF, 0xE6E8F5, 0xDCDDE6, 0x0E1033, 0x4E5470, 0x676C86, 0x3A46A0, 0xFFFFFF, 0x1F7A52,
     0x8A5A0C, 0xB3362F, 0x2618DC, 0x0E1033, 0xE8B04B, 0x2618DC, 0xFFFFFF, 0xE5484D, 0xFFFFFF, 0xC4262C,
     0x14915F, 0x2618DC, 0x6B5BFF, 0x14915F, 0xD9971E, 0xF1F2F7, 0x7B6BFF, 0x5FB4FF, 0xC9B8FF},
    {0x0B1024, 0x161D3D, 0x232A52, 0x2B3360, 0xEEF0F8, 0xAEB3CC, 0x868CA8, 0x8C99EE, 0x0B1024, 0x6CC79E,
     0xE8B04B, 0xF08A80, 0x8C99EE, 0xEEF0F8, 0xF0C46E, 0x8C99EE, 0x0B0A26, 0xE5484D, 0xFFFFFF, 0xFF6B70,
     0x5FE3B0, 0x8C99EE, 0xB8A9FF, 0x5FE3B0, 0xF0C46E, 0x0B0A26, 0x7B6BFF, 0x5FB4FF, 0xC9B8FF},
    {0xF7F6F2, 0xFFFFFF, 0xDDE0F2, 0x6E7290, 0x000000, 0x353A55, 0x454A66, 0x2B3585, 0xFFFFFF, 0x14583A,
     0x6B4508, 0x8E2721, 0x2618DC, 0x0E1033, 0xE8B04B, 0x2618DC, 0xFFFFFF, 0xC4262C, 0xFFFFFF, 0xA51E23,
     0x0F7A4F, 0x2618DC, 0x5141E0, 0x0F7A4F, 0x9A6408, 0xF1F2F7, 0x7B6BFF, 0x5FB4FF, 0xC9B8FF},
    {0x0B1024, 0x161D3D, 0x2A3260, 0x7C85B8, 0xFFFFFF, 0xD3D7E8, 0xB9BED6, 0xB3BCF7, 0x0B1024, 0x97DDBC,
     0xF3CB7E, 0xF7AEA6, 0x8C99EE, 0xEEF0F8, 0xF0C46E, 0xB3BCF7, 0x0B0A26, 0xE5484D, 0xFFFFFF, 0xFF8A8F,
     0x8CF0C8, 0xB3BCF7, 0xD3C9FF, 0x8CF0C8, 0xF7D898, 0x0B0A26, 0x7B6BFF, 0x5FB4FF, 0xC9B8FF},
}};

constexpr std::array<QLatin1StringView, kColorTokenCount> kNames{
    QLatin1StringView("background"), QLatin1StringView("surface"), QLatin1StringView("selected"),
    QLatin1StringView("border"), QLatin1StringView("textPrimary"), QLatin1StringView("textSecondary"),
    QLatin1StringView("muted"), QLatin1StringView("accent"), QLatin1StringView("onAccent"),
    QLatin1StringView("success"), QLatin1StringView("warning"), QLatin1StringView("danger"),
    QLatin1StringView("brandUltramarine"), QLatin1StringView("brandMidnight"), QLatin1StringView("brass"),
    QLatin1StringView("ultramarine"), QLatin1StringView("onUltramarine"), QLatin1StringView("recordRed"),
    QLatin1StringView("onRecordRed"), QLatin1StringView("recordText"), QLatin1StringView("done"),
    QLatin1StringView("speaker1"), QLatin1StringView("speaker2"), QLatin1StringView("speaker3"),
    QLatin1StringView("speaker4"), QLatin1StringView("auroraBackground"), QLatin1StringView("auroraViolet"),
    QLatin1StringView("auroraSky"), QLatin1StringView("auroraLilac"),
};

constexpr std::array<ColorToken, kColorTokenCount> makeAllTokens()
{
    std::array<ColorToken, kColorTokenCount> tokens{};
    for (int i = 0; i < kColorTokenCount; ++i)
        tokens[std::size_t(i)] = static_cast<ColorToken>(i);
    return tokens;
}

constexpr auto kAllTokens = makeAllTokens();

} // namespace

const std::array<ColorToken, kColorTokenCount>& allColorTokens()
{
    return kAllTokens;
}

QLatin1StringView colorTokenName(ColorToken token)
{
    return kNames[std::size_t(token)];
}

std::optional<ColorToken> colorTokenFromName(QStringView name)
{
    for (ColorToken token : kAllTokens) {
        if (name == colorTokenName(token))
            return token;
    }
    return std::nullopt;
}

HexSet hexSet(ColorToken token)
{
    const auto column = std::size_t(token);
    return HexSet{kTable[0][column], kTable[1][column], kTable[2][column], kTable[3][column]};
}

} // namespace tessaro
