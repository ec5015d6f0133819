import QtQuick
import QtQuick.Layouts
import Tessaro.App
import "internal"

// The full-window gate shown instead of the application when this computer does not qualify.
Item {
    id: root

    required property CompatibilityViewModel viewModel
    property real iconSize: 64

    objectName: "compatibility.screen"
    implicitWidth: 640
    implicitHeight: 560

    ShellColors { id: colors }

    AuroraBackdrop { anchors.fill: parent }

    ColumnLayout {
        id: stack
        anchors.centerIn: parent
        width: Math.min(520, root.width - 64)
        spacing: 24

        IconTile {
            Layout.alignment: Qt.AlignHCenter
            symbol: root.viewModel.symbol
            size: root.iconSize
            fill: colors.ultramarine
        }

        Text {
            Layout.fillWidth: true
            text: root.viewModel.title
            color: colors.textPrimary
            font.family: colors.displayFamily
            font.pixelSize: 30
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
        }

        Text {
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.viewModel.explanation
            color: colors.textSecondary
            font.family: colors.bodyFamily
            font.pixelSize: 15
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Text {
            Layout.fillWidth: true
            text: root.viewModel.notice
            color: colors.textSecondary
            font.family: colors.bodyFamily
            font.pixelSize: 13
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: root.viewModel.showsSettingsActions
            spacing: 12

            CapsuleButton {
                objectName: "compatibility.openSettings"
                large: true
                text: qsTr("Open Settings")
                fill: colors.ultramarine
                foreground: colors.textOnUltramarine
                onClicked: root.viewModel.openSettings()
            }
            CapsuleButton {
                objectName: "compatibility.retry"
                large: true
                text: qsTr("Try again")
                fill: colors.surface
                foreground: colors.textPrimary
                outline: colors.border
                onClicked: root.viewModel.retry()
            }
        }

        CapsuleButton {
            Layout.alignment: Qt.AlignHCenter
            objectName: "compatibility.support"
            visible: root.viewModel.showsSupportAction
            large: true
            text: qsTr("Get support and a refund")
            fill: colors.ultramarine
            foreground: colors.textOnUltramarine
            onClicked: root.viewModel.openSupport()
        }
    }
}
