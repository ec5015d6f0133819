import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.Processing
import "internal"

// The cards of the meetings being processed, one per meeting, each opening its meeting when clicked.
// The floating processing panel and the tray popup show the same list.
Item {
    id: root

    /// The cards, from the processing panel controller.
    required property ProcessingPanelEntryModel entries

    /// A card was clicked: its meeting should open in the main window.
    signal openRequested(string meetingID)

    implicitWidth: 320
    implicitHeight: cards.implicitHeight + 24

    ColumnLayout {
        id: cards
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8

        Repeater {
            model: root.entries

            delegate: T.AbstractButton {
                id: card

                required property string meetingID
                required property string title
                required property string stepText
                required property string stageTitle
                required property string stageSymbol
                required property string stageColor
                required property bool showsProgress
                required property real barFraction
                required property string percentText
                required property string failureText
                required property var stepStates
                required property var stepTitles
                required property var stepLabels

                objectName: "processingPanel.meeting"
                Layout.fillWidth: true
                padding: 12
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                hoverEnabled: true
                focusPolicy: Qt.NoFocus

                Accessible.role: Accessible.Button
                Accessible.name: card.title + ", " + card.stageTitle
                Accessible.description: qsTr("Opens the meeting in the main window")

                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Open meeting")

                onClicked: root.openRequested(card.meetingID)

                background: Rectangle {
                    radius: 14
                    color: Qt.alpha(Theme.colors.ultramarine, card.hovered ? 0.11 : 0.07)
                }

                contentItem: ProcessingPanelRow {
                    title: card.title
                    stepText: card.stepText
                    stageTitle: card.stageTitle
                    stageSymbol: card.stageSymbol
                    stageColor: card.stageColor
                    showsProgress: card.showsProgress
                    barFraction: card.barFraction
                    percentText: card.percentText
                    failureText: card.failureText
                    stepStates: card.stepStates
                    stepTitles: card.stepTitles
                    stepLabels: card.stepLabels
                }
            }
        }
    }
}
