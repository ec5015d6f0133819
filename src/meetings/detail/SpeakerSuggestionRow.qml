import QtQuick
import Tessaro.DesignSystem
import Tessaro.Meetings

// One row of the speaker suggestions banner: whether the speaker is the suggested person.
Text {
    required property MeetingDetailViewModel detail
    required property int speakerIndex
    required property string name

    objectName: "meeting.speakerSuggestion." + speakerIndex
    text: qsTr("Speaker %1 may be %2").arg(speakerIndex).arg(name)
    font: Theme.fonts.callout
    color: Theme.colors.textPrimary
    wrapMode: Text.Wrap
}
