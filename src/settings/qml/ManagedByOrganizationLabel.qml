import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// Marks values the organisation fixes: a lock and one sentence.
RowLayout {
    id: root

    objectName: "settings.managedByOrganization"
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: message.text

    SymbolImage {
        Layout.alignment: Qt.AlignVCenter
        name: "lock.fill"
        color: Theme.colors.textSecondary
        size: message.font.pixelSize
    }

    Text {
        id: message

        Layout.fillWidth: true
        text: qsTr("Managed by your organization.")
        font: Theme.fonts.subheadline
        color: Theme.colors.textSecondary
        wrapMode: Text.WordWrap
    }
}
