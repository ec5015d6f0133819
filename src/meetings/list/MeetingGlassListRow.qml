import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews

// One meeting of the list on glass: its card beside the faces of its speakers and, while a search
// found it outside its title, the snippet box. A deleted meeting's row draws nothing.
MeetingGlassRow {
    id: row

    required property int index
    required property bool isLive
    required property var card
    required property list<string> speakerInitials
    required property list<color> speakerColors
    required property bool hasSnippet
    required property string snippetTitle
    required property string snippetSymbol
    required property string snippetTime
    required property string snippetText
    required property bool isSelected

    /// The row was clicked or activated from the keyboard.
    signal activated()
    /// The row's Delete was chosen.
    signal deleteRequested()

    objectName: "meetings.row"
    visible: isLive
    height: isLive ? implicitHeight : 0

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            MeetingCard {
                Layout.fillWidth: true
                content: row.card
                style: "row"
                actionNames: [qsTr("Delete")]
                onActionTriggered: row.deleteRequested()
            }
            MeetingSpeakerFaces {
                Layout.alignment: Qt.AlignVCenter
                initials: row.speakerInitials
                colors: row.speakerColors
            }
        }

        SearchSnippet {
            objectName: "meetings.snippet"
            Layout.fillWidth: true
            visible: row.hasSnippet
            fieldTitle: row.snippetTitle
            symbol: row.snippetSymbol
            time: row.snippetTime
            passage: row.snippetText
        }
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: row.activated()
    }
}
