import QtQuick
import Tessaro.DesignSystem

// The headline of a card or section of a deliverable tab.
Text {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    font: Theme.fonts.headline
    color: Theme.colors.textPrimary
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
