import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// One row of the speaker suggestions banner: "<speaker>  Is it <name>?" with Yes and No.
RowLayout {
    id: row

    /// The meeting's speaker actions, which answer the suggestion.
    required property MeetingSpeakerActions actions
    required property int speakerIndex
    required property string speakerName
    required property string question
    required property color lightColor
    required property color darkColor

    objectName: "meeting.speakerSuggestion." + speakerIndex
    spacing: 12
    Accessible.role: Accessible.Grouping
    Accessible.name: speakerName + " " + question

    SymbolImage {
        name: "person.wave.2"
        color: Theme.colors.accent
    }
    Rectangle {
        width: 8
        height: 8
        radius: 4
        color: Theme.dark ? row.darkColor : row.lightColor
    }
    Text {
        text: row.speakerName
        textFormat: Text.PlainText
        font: Theme.fonts.calloutMedium
        color: Theme.colors.textPrimary
    }
    Text {
        Layout.fillWidth: true
        text: row.question
        textFormat: Text.PlainText
        font: Theme.fonts.callout
        color: Theme.colors.textPrimary
        elide: Text.ElideRight
    }
    DSButtonStyle {
        objectName: "meeting.suggestion.confirm"
        variant: "secondary"
        text: qsTr("Yes")
        onClicked: row.actions.confirmSuggestion(row.speakerIndex)
    }
    DSButtonStyle {
        objectName: "meeting.suggestion.reject"
        variant: "destructive"
        text: qsTr("No")
        onClicked: row.actions.rejectSuggestion(row.speakerIndex)
    }
}
