#pragma once

#include <QFont>
#include <QLatin1StringView>

#include <array>
#include <cstdint>

namespace tessaro {

/// The text styles of the type scale, largest first.
enum class TextStyle : std::uint8_t {
    largeTitle, title, title2, title3, headline, body, callout, subheadline, footnote, caption, caption2,
};

/// Pixel size of a text style at the default text size; chosen for Linux desktops, where 14 px reads like 13 pt elsewhere.
double textStyleSize(TextStyle style);

/// The 19 shared fonts of ordinary text.
enum class FontRole : std::uint8_t {
    largeTitle, largeTitleBold, title2Semibold, title3, title3Medium, titleMonospacedDigits, headline, body,
    bodyMedium, callout, calloutMedium, subheadline, subheadlineSemibold, caption, captionSemibold,
    captionMonospacedDigits, caption2, caption2Semibold, serifDisplay,
};

/// Number of shared fonts.
inline constexpr int kFontRoleCount = 19;

/// Every shared font in declaration order.
const std::array<FontRole, kFontRoleCount>& allFontRoles();

/// The role's name ("largeTitle", … "serifDisplay").
QLatin1StringView fontRoleName(FontRole role);

/// The font of a role; textScale is the desktop's text-scaling factor (1 at the default size).
QFont font(FontRole role, double textScale);

/// The styles of big headings.
enum class DisplayStyle : std::uint8_t { hero, title, headline };

/// Every display style in declaration order.
inline constexpr std::array<DisplayStyle, 3> kAllDisplayStyles{DisplayStyle::hero, DisplayStyle::title,
                                                                DisplayStyle::headline};

/// The style's name ("hero", "title", "headline").
QLatin1StringView displayStyleName(DisplayStyle style);

/// Base size in pixels of a display style at the default text size (52, 30, 22).
double displayBaseSize(DisplayStyle style);

/// Weight of a display style: black for hero, heavy for the others.
QFont::Weight displayWeight(DisplayStyle style);

/// Letter spacing of display text: −3 % of its size, so it tightens with the size.
constexpr double displayTracking(double size) { return size * -0.03; }

/// The display font, size and tracking scaled by textScale.
QFont displayFont(DisplayStyle style, double textScale);

} // namespace tessaro
