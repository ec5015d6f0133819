import QtQuick
import Tessaro.DesignSystem

// Big heading text in one of the display styles ("hero", "title", "headline"): heavy system face,
// size growing with the desktop's text size, letter spacing −3 % of the size.
Text {
    /// The display style.
    property string style: "title"

    font: Theme.display[style]
    color: Theme.colors.textPrimary
    Accessible.role: Accessible.Heading
}
