#include "designsystem/Typography.h"

#include "designsystem/FontFamilies.h"

#include <cmath>

namespace tessaro {
namespace {

struct FontRecipe {
    TextStyle style;
    QFont::Weight weight;
    enum class Face : std::uint8_t { interface, tabularDigits, serif } face;
};

using enum TextStyle;
using Face = FontRecipe::Face;

constexpr std::array<FontRecipe, kFontRoleCount> kRecipes{{
    {largeTitle, QFont::Normal, Face::interface},
    {largeTitle, QFont::Bold, Face::interface},
    {title2, QFont::DemiBold, Face::interface},
    {title3, QFont::Normal, Face::interface},
    {title3, QFont::Medium, Face::interface},
    {title, QFont::Medium, Face::tabularDigits},
    {headline, QFont::DemiBold, Face::interface},
    {body, QFont::Normal, Face::interface},
    {body, QFont::Medium, Face::interface},
    {callout, QFont::Normal, Face::interface},
    {callout, QFont::Medium, Face::interface},
    {subheadline, QFont::Normal, Face::interface},
    {subheadline, QFont::DemiBold, Face::interface},
    {caption, QFont::Normal, Face::interface},
    {caption, QFont::DemiBold, Face::interface},
    {caption, QFont::Normal, Face::tabularDigits},
    {caption2, QFont::Normal, Face::interface},
    {caption2, QFont::DemiBold, Face::interface},
    {largeTitle, QFont::Medium, Face::serif},
}};

constexpr std::array<QLatin1StringView, kFontRoleCount> kRoleNames{
    QLatin1StringView("largeTitle"), QLatin1StringView("largeTitleBold"), QLatin1StringView("title2Semibold"),
    QLatin1StringView("title3"), QLatin1StringView("title3Medium"), QLatin1StringView("titleMonospacedDigits"),
    QLatin1StringView("headline"), QLatin1StringView("body"), QLatin1StringView("bodyMedium"),
    QLatin1StringView("callout"), QLatin1StringView("calloutMedium"), QLatin1StringView("subheadline"),
    QLatin1StringView("subheadlineSemibold"), QLatin1StringView("caption"), QLatin1StringView("captionSemibold"),
    QLatin1StringView("captionMonospacedDigits"), QLatin1StringView("caption2"), QLatin1StringView("caption2Semibold"),
    QLatin1StringView("serifDisplay"),
};

constexpr std::array<double, 11> kStyleSizes{28, 23, 18, 16, 14, 14, 13, 12, 11, 11, 10};

// The serif display face is 34 at the default size, not the large title's own size.
constexpr double kSerifDisplaySize = 34;

constexpr std::array<FontRole, kFontRoleCount> makeAllRoles()
{
    std::array<FontRole, kFontRoleCount> roles{};
    for (int i = 0; i < kFontRoleCount; ++i)
        roles[std::size_t(i)] = static_cast<FontRole>(i);
    return roles;
}

constexpr auto kAllRoles = makeAllRoles();

int scaledPixels(double size, double textScale)
{
    return std::max(1, int(std::lround(size * textScale)));
}

} // namespace

double textStyleSize(TextStyle style)
{
    return kStyleSizes[std::size_t(style)];
}

const std::array<FontRole, kFontRoleCount>& allFontRoles()
{
    return kAllRoles;
}

QLatin1StringView fontRoleName(FontRole role)
{
    return kRoleNames[std::size_t(role)];
}

QFont font(FontRole role, double textScale)
{
    const FontRecipe& recipe = kRecipes[std::size_t(role)];
    QFont result;
    switch (recipe.face) {
    case Face::interface:
        result.setFamily(interfaceFontFamily());
        result.setPixelSize(scaledPixels(textStyleSize(recipe.style), textScale));
        break;
    case Face::tabularDigits:
        result.setFamily(tabularDigitsFontFamily());
        result.setPixelSize(scaledPixels(textStyleSize(recipe.style), textScale));
        break;
    case Face::serif:
        result.setFamily(serifDisplayFontFamily());
        result.setStyleHint(QFont::Serif);
        result.setPixelSize(scaledPixels(kSerifDisplaySize, textScale));
        break;
    }
    result.setWeight(recipe.weight);
    return result;
}

QLatin1StringView displayStyleName(DisplayStyle style)
{
    constexpr std::array<QLatin1StringView, 3> names{QLatin1StringView("hero"), QLatin1StringView("title"),
                                                     QLatin1StringView("headline")};
    return names[std::size_t(style)];
}

double displayBaseSize(DisplayStyle style)
{
    constexpr std::array<double, 3> sizes{52, 30, 22};
    return sizes[std::size_t(style)];
}

QFont::Weight displayWeight(DisplayStyle style)
{
    return style == DisplayStyle::hero ? QFont::Black : QFont::ExtraBold;
}

QFont displayFont(DisplayStyle style, double textScale)
{
    const double size = displayBaseSize(style) * textScale;
    QFont result(displayFontFamily());
    result.setPixelSize(scaledPixels(size, 1));
    result.setWeight(displayWeight(style));
    result.setLetterSpacing(QFont::AbsoluteSpacing, displayTracking(size));
    return result;
}

} // namespace tessaro
