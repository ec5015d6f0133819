#include "designsystem/ColorToken.h"
#include "designsystem/Palette.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

struct TokenRow {
    const char* name;
    ColorToken token;
    HexSet expected;
};

void PrintTo(const TokenRow& row, std::ostream* out)
{
    *out << row.name;
}

class ColorTokenTable : public ::testing::TestWithParam<TokenRow> {};

TEST_P(ColorTokenTable, ColorToken_HexSet_MatchesTheFourAppearances)
{
    // Given a token of the table
    const TokenRow& row = GetParam();
    // When its colours are read
    const HexSet set = hexSet(row.token);
    // Then each appearance has its own value
    EXPECT_EQ(set, row.expected);
    EXPECT_EQ(set.color(AppearanceVariant::highContrastDark), QColor::fromRgb(QRgb(0xFF000000u | row.expected.highContrastDark)));
}

INSTANTIATE_TEST_SUITE_P(Tokens, ColorTokenTable, ::testing::Values(
    TokenRow{"background", ColorToken::background, {0xF7F6F2, 0x0B1024, 0xF7F6F2, 0x0B1024}},
    TokenRow{"textPrimary", ColorToken::textPrimary, {0x0E1033, 0xEEF0F8, 0x000000, 0xFFFFFF}},
    TokenRow{"textSecondary", ColorToken::textSecondary, {0x4E5470, 0xAEB3CC, 0x353A55, 0xD3D7E8}},
    TokenRow{"border", ColorToken::border, {0xDCDDE6, 0x2B3360, 0x6E7290, 0x7C85B8}},
    TokenRow{"accent", ColorToken::accent, {0x3A46A0, 0x8C99EE, 0x2B3585, 0xB3BCF7}},
    TokenRow{"danger", ColorToken::danger, {0xB3362F, 0xF08A80, 0x8E2721, 0xF7AEA6}},
    // recordRed changes only in high-contrast light.
    TokenRow{"recordRed", ColorToken::recordRed, {0xE5484D, 0xE5484D, 0xC4262C, 0xE5484D}},
    // ultramarine and brandUltramarine differ only in high-contrast dark.
    TokenRow{"ultramarine", ColorToken::ultramarine, {0x2618DC, 0x8C99EE, 0x2618DC, 0xB3BCF7}},
    TokenRow{"brandUltramarine", ColorToken::brandUltramarine, {0x2618DC, 0x8C99EE, 0x2618DC, 0x8C99EE}},
    TokenRow{"onUltramarine", ColorToken::onUltramarine, {0xFFFFFF, 0x0B0A26, 0xFFFFFF, 0x0B0A26}},
    TokenRow{"onRecordRed", ColorToken::onRecordRed, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    TokenRow{"done", ColorToken::done, {0x14915F, 0x5FE3B0, 0x0F7A4F, 0x8CF0C8}},
    TokenRow{"recordText", ColorToken::recordText, {0xC4262C, 0xFF6B70, 0xA51E23, 0xFF8A8F}},
    TokenRow{"speaker1", ColorToken::speaker1, {0x2618DC, 0x8C99EE, 0x2618DC, 0xB3BCF7}},
    TokenRow{"speaker3", ColorToken::speaker3, {0x14915F, 0x5FE3B0, 0x0F7A4F, 0x8CF0C8}},
    TokenRow{"speaker4", ColorToken::speaker4, {0xD9971E, 0xF0C46E, 0x9A6408, 0xF7D898}},
    TokenRow{"auroraBackground", ColorToken::auroraBackground, {0xF1F2F7, 0x0B0A26, 0xF1F2F7, 0x0B0A26}},
    TokenRow{"auroraViolet", ColorToken::auroraViolet, {0x7B6BFF, 0x7B6BFF, 0x7B6BFF, 0x7B6BFF}},
    TokenRow{"auroraSky", ColorToken::auroraSky, {0x5FB4FF, 0x5FB4FF, 0x5FB4FF, 0x5FB4FF}},
    TokenRow{"auroraLilac", ColorToken::auroraLilac, {0xC9B8FF, 0xC9B8FF, 0xC9B8FF, 0xC9B8FF}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorToken, ColorToken_Names_RoundTripInDeclarationOrder)
{
    // Given every token, When named and parsed back, Then the same token comes back at its case number
    ASSERT_EQ(allColorTokens().size(), 29u);
    for (int i = 0; i < kColorTokenCount; ++i) {
        const ColorToken token = allColorTokens()[std::size_t(i)];
        EXPECT_EQ(int(token), i);
        EXPECT_EQ(colorTokenFromName(QString(colorTokenName(token))), token);
    }
    EXPECT_EQ(colorTokenName(ColorToken::background), "background"_L1);
    EXPECT_EQ(colorTokenName(ColorToken::auroraLilac), "auroraLilac"_L1);
}

TEST(ColorToken, ColorToken_FromName_RejectsUnknownAndWrongCase)
{
    // Given names that are not tokens, Then none is found; a real name finds its case
    EXPECT_FALSE(colorTokenFromName(u"Background"));
    EXPECT_FALSE(colorTokenFromName(u"speaker5"));
    EXPECT_FALSE(colorTokenFromName(u""));
    EXPECT_EQ(colorTokenFromName(u"auroraBackground"), ColorToken::auroraBackground);
    EXPECT_EQ(int(*colorTokenFromName(u"auroraBackground")), 25);
}

TEST(ColorToken, AppearanceVariant_FromSchemeAndContrast_IndexesTheSet)
{
    // Given the four combinations, Then each picks its column: light, dark, then their high-contrast forms
    EXPECT_EQ(appearanceVariant(false, false), AppearanceVariant::light);
    EXPECT_EQ(appearanceVariant(true, false), AppearanceVariant::dark);
    EXPECT_EQ(appearanceVariant(false, true), AppearanceVariant::highContrastLight);
    EXPECT_EQ(appearanceVariant(true, true), AppearanceVariant::highContrastDark);
    const HexSet set = hexSet(ColorToken::selected);
    EXPECT_EQ(set.value(appearanceVariant(true, true)), 0x2A3260u);
    EXPECT_EQ(set.value(appearanceVariant(false, true)), 0xDDE0F2u);
}

TEST(Palette, Palette_Entries_HoldTokenMembersAndTheTwoOwnColours)
{
    // Given the shared colours
    const auto entries = Palette::entries();
    const auto find = [&](QLatin1StringView name) {
        return std::find_if(entries.begin(), entries.end(), [&](const PaletteEntry& e) { return e.name == name; });
    };
    // Then the 24 token members, accentText and onBrass are there, and the single speakers are not
    EXPECT_EQ(entries.size(), 26u);
    EXPECT_EQ(find("textSecondary"_L1)->colors, hexSet(ColorToken::textSecondary));
    EXPECT_EQ(find("accentText"_L1)->colors, (HexSet{0x3A46A0, 0xB3BCF7, 0x2B3585, 0xB3BCF7}));
    EXPECT_EQ(find("onBrass"_L1)->colors, (HexSet{0x0B1024, 0x0B1024, 0x0B1024, 0x0B1024}));
    EXPECT_EQ(find("brandUltramarine"_L1), entries.end());
    EXPECT_EQ(find("speaker2"_L1), entries.end());
    EXPECT_EQ(Palette::speakerPalette[1], ColorToken::speaker2);
}

} // namespace
} // namespace tessaro
