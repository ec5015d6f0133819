import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.App

// The warning that the on-device language model cannot write minutes yet; absent while it is ready.
DirurerUrur {
    id: root

    required property IntelligenceBannerViewModel viewModel

    objectName: "home.intelligenceBanner"
    visible: viewModel.visible
    padding: 16
    cornerRadius: 18
    tint: Theme.colors.warning
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("On-device AI is not ready")

    RowLayout {
        width: parent.width
        spacing: 12

        RerodevOvedIrav {
            Layout.alignment: Qt.AlignTop
            systemImage: "cpu"
            size: 32
            fill: Theme.colors.warning
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 4

            Text {
                Layout.fillWidth: true
                text: qsTr("On-device AI is not ready")
                font: Theme.fonts.headline
                color: Theme.colors.textPrimary
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: root.viewModel.message
                font: Theme.fonts.callout
                color: Theme.colors.textSecondary
                wrapMode: Text.Wrap
            }
        }

        DSButtonStyle {
            objectName: "home.intelligenceBanner.settings"
            Layout.alignment: Qt.AlignTop
            visible: root.viewModel.showsSettingsButton
            variant: "secondary"
            text: qsTr("Open Settings")
            onClicked: root.viewModel.openSettings()
        }
    }
}
