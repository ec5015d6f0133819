import QtQuick
import Tessaro.DesignSystem

// The surface behind a card in the "card" style: the card elevation, or the selected fill while
// pressed. A "row" card draws none (its row or button gives the surface).
Item {
    id: root

    /// "row" or "card".
    property string style: "row"
    /// The card is being pressed.
    property bool isPressed: false

    visible: style === "card"

    DSElevationModifier {
        anchors.fill: parent
        visible: !root.isPressed
        level: "card"
        cornerRadius: 12
    }
    Rectangle {
        anchors.fill: parent
        visible: root.isPressed
        radius: 12
        color: Theme.colors.selected
    }
}
