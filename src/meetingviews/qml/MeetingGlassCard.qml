import QtQuick
import Tessaro.DesignSystem

// A full-width card of glass around its content, padded by 16 px.
Item {
    id: card

    /// The content, laid out at the card's inner width.
    default property alias content: inner.data

    // As wide as its place: the content takes the inner width, so only the height follows it.
    implicitHeight: inner.childrenRect.height + 32

    CristalGlassModifier {
        anchors.fill: parent
        cornerRadius: 18
    }
    Item {
        id: inner
        x: 16
        y: 16
        width: card.width - 32
        height: card.height - 32
    }
}
