import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// A raised card around any content: as wide as its column, as tall as the content plus padding.
Item {
    id: card

    default property alias content: holder.data

    Layout.fillWidth: true
    implicitWidth: holder.childrenRect.width + 32
    implicitHeight: holder.childrenRect.height + 32

    DSElevationModifier {
        anchors.fill: parent
        level: "card"
        cornerRadius: 12
    }
    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: 16
    }
}
