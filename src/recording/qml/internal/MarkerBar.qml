import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Recording

// The marker controls under the timeline: one key for an important moment, a menu of the other
// kinds, and a note that is kept at the moment it was asked for.
Item {
    id: bar

    /// The screen model of the session shown.
    required property LiveRecordingScreenModel screen
    /// The user asked to add a note at `offset` seconds of the recording.
    signal noteRequested(real offset)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    enabled: screen.canMark

    RowLayout {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        SymbolButton {
            objectName: "record.markImportant"
            kind: "brass"
            symbol: "sparkles"
            keys: "Ctrl+Shift+M"
            text: qsTr("Mark important")
            Accessible.description: qsTr("Mark this moment of the meeting as important")
            onClicked: bar.screen.mark("important")
        }

        SymbolButton {
            id: menuButton
            objectName: "record.markAs"
            symbol: "list.bullet.rectangle"
            text: qsTr("Mark as…")
            Accessible.description: qsTr("Mark this moment as a task, decision, question or follow-up, or add a note")
            onClicked: kindMenu.popup(menuButton, 0, menuButton.height + 4)
        }
    }

    Shortcut {
        sequence: "Ctrl+Shift+M"
        enabled: bar.enabled
        onActivated: bar.screen.mark("important")
    }

    DSMenu {
        id: kindMenu
        objectName: "record.markMenu"

        DSMenuItem { text: qsTr("Task"); onTriggered: bar.screen.mark("task") }
        DSMenuItem { text: qsTr("Decision"); onTriggered: bar.screen.mark("decision") }
        DSMenuItem { text: qsTr("Question"); onTriggered: bar.screen.mark("question") }
        DSMenuItem { text: qsTr("Follow-up"); onTriggered: bar.screen.mark("followUp") }
        DSMenuSeparator {}
        DSMenuItem {
            text: qsTr("Add note…")
            onTriggered: bar.noteRequested(bar.screen.session.elapsed)
        }
    }
}
