#include "designsystem/Palette.h"

#include <vector>

namespace tessaro {

std::span<const PaletteEntry> Palette::entries()
{
    // brandUltramarine and the single speaker colours have no shared member of their own.
    static const std::vector<PaletteEntry> table = [] {
        std::vector<PaletteEntry> rows;
        for (ColorToken token : allColorTokens()) {
            switch (token) {
            case ColorToken::brandUltramarine:
            case ColorToken::speaker1:
            case ColorToken::speaker2:
            case ColorToken::speaker3:
            case ColorToken::speaker4:
                break;
            default:
                rows.push_back({colorTokenName(token), hexSet(token)});
            }
        }
        rows.push_back({QLatin1StringView("accentText"), accentText});
        rows.push_back({QLatin1StringView("onBrass"), onBrass});
        return rows;
    }();
    return table;
}

} // namespace tessaro
