import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Recording

// Whether the on-device AI can write the minutes: a ready line, or a note that recording goes on
// without it, with "Enable" when it is only switched off.
RowLayout {
    id: root

    /// The row's state, from the record section.
    required property OnDeviceAIReadiness readiness

    objectName: "record.onDeviceAI"
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: root.readiness.ready ? root.readiness.text + ": " + qsTr("Ready") : root.readiness.text

    CristalStatusBadge {
        Layout.alignment: root.readiness.ready ? Qt.AlignVCenter : Qt.AlignTop
        kind: root.readiness.ready ? "done" : "info"
    }
    SymbolImage {
        visible: root.readiness.ready
        name: "sparkles"
        size: 18
        color: Theme.colors.accent
    }
    Text {
        objectName: "record.onDeviceAI.text"
        Layout.fillWidth: true
        text: root.readiness.text
        font: root.readiness.ready ? Theme.fonts.bodyMedium : Theme.fonts.callout
        color: root.readiness.ready ? Theme.colors.textPrimary : Theme.colors.textSecondary
        wrapMode: Text.WordWrap
        Accessible.ignored: true
    }
    Text {
        objectName: "record.onDeviceAI.ready"
        visible: root.readiness.ready
        text: qsTr("Ready")
        font: Theme.fonts.captionSemibold
        color: Theme.colors.success
        Accessible.ignored: true
    }
    CristalButtonStyle {
        objectName: "record.onDeviceAI.enable"
        Layout.leftMargin: 8
        Layout.alignment: Qt.AlignTop
        visible: root.readiness.canEnable
        kind: "glass"
        text: qsTr("Enable")
        Accessible.name: text
        onClicked: root.readiness.enable()
    }
}
