import QtQuick
import Tessaro.Recording
import Tessaro.App

// The record section: the launcher, or the live recording while one runs.
Item {
    id: root

    required property RecordSection section

    objectName: "record.section"

    Loader {
        anchors.fill: parent
        sourceComponent: root.section.showsLive ? liveScreen : launcher
    }

    Component {
        id: launcher
        RecordView {
            model: root.section.launcher
            intelligence: root.section.intelligence
        }
    }

    Component {
        id: liveScreen
        LiveRecordingView {
            screen: root.section.live
            onDismissed: root.section.dismissLive()
        }
    }
}
