import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// A speaker of the meeting as a glass pill: a click renames the speaker, the chevron opens the
// menu with "Rename speaker" and, where it applies, "This is me".
Controls.AbstractButton {
    id: pill

    /// The meeting's speaker actions.
    required property MeetingSpeakerActions actions
    required property int speakerIndex
    required property string name
    required property color lightColor
    required property color darkColor
    required property bool canMarkAsMe

    objectName: "meeting.speaker." + speakerIndex
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 10
    Accessible.name: name
    Accessible.description: qsTr("Rename speaker")
    Controls.ToolTip.visible: hovered
    Controls.ToolTip.delay: 600
    Controls.ToolTip.text: qsTr("Rename speaker")

    onClicked: actions.beginRenaming(speakerIndex)

    background: Item {
        CristalGlassModifier {
            anchors.fill: parent
            capsule: true
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.colors.textPrimary
            opacity: pill.down ? 0.10 : pill.hovered ? 0.05 : 0
        }
    }

    contentItem: RowLayout {
        id: row
        spacing: 6
        Rectangle {
            width: 8
            height: 8
            radius: 4
            color: Theme.dark ? pill.darkColor : pill.lightColor
        }
        Text {
            text: pill.name
            textFormat: Text.PlainText
            font: Theme.fonts.caption
            color: Theme.colors.textPrimary
        }
        SymbolImage {
            objectName: "meeting.speaker.menu"
            name: "chevron.up.chevron.down"
            size: Theme.fonts.caption.pixelSize
            color: Theme.colors.textSecondary
            TapHandler {
                onTapped: menu.popup()
            }
        }
    }

    DSMenu {
        id: menu
        DSMenuItem {
            text: qsTr("Rename speaker")
            onTriggered: pill.actions.beginRenaming(pill.speakerIndex)
        }
        DSMenuItem {
            objectName: "meeting.speaker.thisIsMe"
            text: qsTr("This is me")
            visible: pill.canMarkAsMe
            height: visible ? implicitHeight : 0
            onTriggered: pill.actions.markAsMe(pill.speakerIndex)
        }
    }
}
