import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Processing

// What the tray icon opens: the heading, the same cards as the floating panel and a button that
// brings the panel back.
ColumnLayout {
    id: root

    required property ProcessingPanelController controller

    /// A card was opened or the panel brought back: the popup that holds this content may close.
    signal actionTaken()

    spacing: 0
    implicitWidth: 320

    Text {
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: qsTr("Processing")
        font: Theme.fonts.headline
        color: Theme.colors.textPrimary
        Accessible.role: Accessible.Heading
    }

    ProcessingPanelView {
        Layout.fillWidth: true
        entries: root.controller.entries
        onOpenRequested: meetingID => {
            root.controller.openMeeting(meetingID)
            root.actionTaken()
        }
    }

    CristalButtonStyle {
        id: showPanel
        objectName: "processingMenu.showPanel"
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Layout.bottomMargin: 12
        kind: "glass"
        text: qsTr("Show panel")
        onClicked: {
            root.controller.showPanel()
            root.actionTaken()
        }

        contentItem: Row {
            spacing: 6
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "macwindow.on.rectangle"
                size: 15
                color: showPanel.foreground
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: showPanel.text
                font: showPanel.font
                color: showPanel.foreground
            }
        }
    }
}
