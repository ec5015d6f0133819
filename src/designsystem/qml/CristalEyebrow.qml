import QtQuick
import Tessaro.DesignSystem

// The small upper-case heading above a group of content, in its `color` (secondary text by default).
Text {
    /// The heading, already translated.
    property string title

    text: title
    color: Theme.colors.textSecondary
    font.family: Theme.fonts.captionSemibold.family
    font.pixelSize: Theme.fonts.captionSemibold.pixelSize
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1.1
    Accessible.role: Accessible.Heading
    Accessible.name: title
}
