import QtQuick
import Tessaro.Recording

// Speaks the screen's announcements through the screen reader. Qt 6.4 has no announcement call,
// so each one is an alert that appears afresh with the text as its name; screen readers read an
// alert when it is shown. It draws nothing.
Item {
    id: root

    /// The screen whose announcements are spoken.
    required property LiveRecordingScreenModel screen

    objectName: "live.announcement"
    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.screen.announcement

    Connections {
        target: root.screen
        function onAnnounced() {
            // Hidden and shown again, so that a repeated text is spoken again too.
            root.visible = false
            root.visible = true
        }
    }
}
