import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// Asks who the unnamed speakers of a finished transcript are: one row per pending voice suggestion,
// in ascending speaker index, on a glass card.
Item {
    id: banner

    required property MeetingDetailViewModel detail

    objectName: "meeting.speakerSuggestions"
    visible: detail.showsSpeakerSuggestions
    implicitHeight: visible ? rows.implicitHeight + 24 : 0

    CristalGlassModifier {
        anchors.fill: parent
        cornerRadius: 14
    }
    ColumnLayout {
        id: rows
        x: 12
        y: 12
        width: banner.width - 24
        spacing: 8

        Repeater {
            model: banner.detail.tabs.speakerSuggestions
            delegate: SpeakerSuggestionRow {
                Layout.fillWidth: true
                actions: banner.detail.tabs.speakerActions
            }
        }
    }
}
