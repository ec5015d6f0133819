import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// The frame of a banner above a meeting's section: a glass card of corner radius 18, inset 16 from
// the screen's sides and top, holding its children in a row with 16 of padding.
Item {
    id: frame

    /// The row's children: symbol, texts, buttons.
    default property alias content: row.data

    implicitHeight: card.height + 16

    Item {
        id: card
        x: 16
        y: 16
        width: frame.width - 32
        height: row.implicitHeight + 32

        CristalGlassModifier {
            anchors.fill: parent
            cornerRadius: 18
        }
        RowLayout {
            id: row
            x: 16
            y: 16
            width: card.width - 32
            spacing: 12
        }
    }
}
