import QtQuick
import QtQuick.Window
import Tessaro.DesignSystem
import Tessaro.Processing

// The floating processing panel: a tool window over the others that never takes the focus, as
// tall as its cards.
Window {
    id: window

    required property ProcessingPanelController controller

    title: qsTr("Processing")
    flags: Qt.Tool | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    width: 320
    height: Math.max(view.implicitHeight, 48)
    minimumWidth: 320
    maximumWidth: 320
    color: Theme.colors.auroraBackground

    ProcessingPanelView {
        id: view
        objectName: "processingPanel"
        anchors.fill: parent
        entries: window.controller.entries
        onOpenRequested: meetingID => window.controller.openMeeting(meetingID)
    }
}
