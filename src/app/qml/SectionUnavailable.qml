import QtQuick
import Tessaro.DesignSystem

// The screen of a section that this version of the application does not have yet.
Item {
    id: root

    required property string section

    objectName: "root.unavailable"

    DSEmptyState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        systemImage: "hammer"
        title: qsTr("Not available yet")
        message: qsTr("This part of Velmora isn't included in this version.")
    }
}
