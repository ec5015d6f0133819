import QtQuick
import Tessaro.DesignSystem

// An upper-case section heading in the secondary text colour.
Text {
    /// The heading, already translated.
    property string title

    text: title
    font.family: Theme.fonts.captionSemibold.family
    font.pixelSize: Theme.fonts.captionSemibold.pixelSize
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.6
    color: Theme.colors.textSecondary
    Accessible.role: Accessible.Heading
    Accessible.name: title
}
