import QtQuick
import QtQuick.Layouts

// A raised card around any content: as wide as its column, as tall as the content plus padding.
Item {
    id: card

    default property alias content: holder.data

    Layout.fillWidth: true
    implicitWidth: holder.childrenRect.width + 32
    implicitHeight: holder.childrenRect.height + 32

    // The card elevation: a faint midnight shadow under a white surface.
    Rectangle {
        anchors.fill: surface
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: surface.radius
        color: Qt.rgba(0.055, 0.063, 0.2, 0.06)
    }
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: 12
        color: "#FFFFFF"
    }
    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: 16
    }
}
