import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.Processing

// The main window's way to the processing panel when the desktop shows no tray icons: the average
// progress of the meetings being processed; a click brings the floating panel back.
T.AbstractButton {
    id: control

    required property ProcessingPanelController controller

    // The window that holds the entry may let its controller go first when it closes.
    readonly property string percentText: controller?.overallPercentText ?? ""

    objectName: "processingMenu.mainWindowEntry"
    visible: controller?.showsInMainWindow ?? false
    hoverEnabled: true
    leftPadding: 10
    rightPadding: 10
    topPadding: 7
    bottomPadding: 7
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    text: qsTr("Processing")
    Accessible.role: Accessible.Button
    Accessible.name: text + " " + percentText
    Accessible.description: qsTr("Shows the processing panel")

    onClicked: controller?.showPanel()

    contentItem: RowLayout {
        spacing: 8

        ProcessingProgressRing {
            Layout.alignment: Qt.AlignVCenter
            fraction: control.controller?.overallFraction ?? 0
        }

        Text {
            Layout.fillWidth: true
            text: control.text
            font: Theme.fonts.callout
            color: Theme.colors.textPrimary
            elide: Text.ElideRight
        }

        Text {
            objectName: "processingMenu.mainWindowPercent"
            text: control.percentText
            font: Theme.fonts.captionMonospacedDigits
            color: Theme.colors.textSecondary
        }
    }

    background: Rectangle {
        radius: 8
        color: Qt.alpha(Theme.colors.ultramarine, control.hovered ? 0.12 : 0.07)
    }
}
