import QtQuick
import Tessaro.DesignSystem

// The rounded glass card that groups content on a screen; with a tint it is washed (10 %) and
// outlined (35 %, inside its edge) in that colour. Takes the full width it is given; its height
// follows the content.
Item {
    id: root

    /// Inset of the content on all four edges.
    property real padding: 16
    /// Corner radius of the card.
    property real cornerRadius: 18
    /// Wash and outline colour; transparent means none.
    property color tint: "transparent"
    /// The card's content, stacked top to bottom at the leading edge.
    default property alias content: column.data

    readonly property bool tinted: tint.a > 0

    // From the content's own preferred widths, never from the card's width, so layouts settle.
    implicitWidth: {
        let widest = 0
        for (let i = 0; i < column.children.length; ++i)
            widest = Math.max(widest, column.children[i].implicitWidth)
        return widest + 2 * padding
    }
    implicitHeight: column.implicitHeight + 2 * padding

    CristalGlassModifier {
        anchors.fill: parent
        cornerRadius: root.cornerRadius
    }

    Rectangle {
        anchors.fill: parent
        visible: root.tinted
        radius: root.cornerRadius
        color: root.tint
        opacity: 0.1
    }

    Column {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
    }

    Rectangle {
        anchors.fill: parent
        visible: root.tinted
        radius: root.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.35)
    }
}
