import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.App

// The full-window gate shown instead of the application when this computer does not qualify.
Item {
    id: root

    required property CompatibilityViewModel viewModel
    property real iconSize: 64

    objectName: "compatibility.screen"
    implicitWidth: 640
    implicitHeight: 560

    WindowAurora { anchors.fill: parent }

    ColumnLayout {
        id: stack
        anchors.centerIn: parent
        width: Math.min(520, root.width - 64)
        spacing: 24

        RerodevOvedIrav {
            Layout.alignment: Qt.AlignHCenter
            systemImage: root.viewModel.symbol
            size: root.iconSize
            fill: Theme.colors.ultramarine
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            DSDisplayModifier {
                Layout.fillWidth: true
                style: "title"
                text: root.viewModel.title
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Text {
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.viewModel.explanation
                color: Theme.colors.textSecondary
                font: Theme.fonts.body
                lineHeight: 1.15
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }

        Text {
            Layout.fillWidth: true
            text: root.viewModel.notice
            color: Theme.colors.textSecondary
            font: Theme.fonts.callout
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: root.viewModel.showsSettingsActions
            spacing: 12

            CristalCapsuleButtonStyle {
                objectName: "compatibility.openSettings"
                text: qsTr("Open Settings")
                onClicked: root.viewModel.openSettings()
            }
            CristalCapsuleButtonStyle {
                objectName: "compatibility.retry"
                text: qsTr("Try again")
                fill: Theme.colors.surface
                foreground: Theme.colors.textPrimary
                onClicked: root.viewModel.retry()
            }
        }

        CristalCapsuleButtonStyle {
            Layout.alignment: Qt.AlignHCenter
            objectName: "compatibility.support"
            visible: root.viewModel.showsSupportAction
            text: qsTr("Get support and a refund")
            onClicked: root.viewModel.openSupport()
        }
    }
}
