import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// The sheet in which the user asks questions about the meeting. It hosts the questions view the
// application supplies; answers' cited moments come back through the screen's sheets.
Item {
    id: sheet

    /// The meeting's screen; its sheets open cited moments.
    required property MeetingDetailViewModel detail
    /// The questions view; it gets `openMoment(meetingID, seconds)` to call for a cited moment.
    property Component questionsView: null

    objectName: "meeting.ask.sheet"
    implicitWidth: 560
    implicitHeight: 520

    CristalAurora {
        anchors.fill: parent
        frozen: false
        drifts: false
        intensity: 0.45
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true

            DSDisplayModifier {
                Layout.fillWidth: true
                style: "headline"
                text: qsTr("Ask about this meeting")
                Accessible.role: Accessible.Heading
            }
            DSButtonStyle {
                objectName: "meeting.ask.done"
                variant: "secondary"
                text: qsTr("Done")
                onClicked: sheet.detail.asking = false
            }
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: sheet.questionsView !== null
            sourceComponent: sheet.questionsView
            onLoaded: if (item.hasOwnProperty("openMoment"))
                          item.openMoment = (meetingID, seconds) => sheet.detail.actions.sheets.openCitedMoment(meetingID, seconds)
        }

        DSEmptyState {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: sheet.questionsView === null
            systemImage: "bubble.left.and.text.bubble.right"
            title: qsTr("Questions aren't available yet")
            message: qsTr("Asking about a meeting arrives with a later version of Velmora.")
        }
    }
}
