import QtQuick
import Tessaro.Meetings

// In place of the section while the meeting is transcribed or its minutes are written: the stages of
// the run, centred, with Cancel while the run is going on.
Item {
    id: progress

    required property MeetingDetailViewModel detail

    objectName: "meeting.progress"
    implicitHeight: stages.implicitHeight + 48

    RunStages {
        id: stages
        anchors.centerIn: parent
        width: Math.min(progress.width - 48, 560)
        detail: progress.detail
    }
}
