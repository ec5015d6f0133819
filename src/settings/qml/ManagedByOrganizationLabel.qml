import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Marks values the organisation fixes: a lock and one sentence.
RowLayout {
    id: root

    objectName: "settings.managedByOrganization"
    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: message.text

    Image {
        source: "lock.svg"
        sourceSize: Qt.size(message.font.pixelSize, message.font.pixelSize)
        Layout.alignment: Qt.AlignVCenter
        Accessible.ignored: true
    }

    Label {
        id: message

        text: qsTr("Managed by your organization.")
        font.pixelSize: Math.round(Qt.application.font.pixelSize * 0.9)
        color: palette.placeholderText
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }
}
