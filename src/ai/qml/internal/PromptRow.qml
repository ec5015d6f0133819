import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// One editable prompt in the settings: its title, "Customized" when the user rewrote it, and the
// button that opens the editor.
RowLayout {
    id: row

    required property string kind
    required property string title
    required property bool customized

    /// The user asked to edit this prompt.
    signal edit()

    Layout.fillWidth: true
    spacing: 10

    Text {
        Layout.fillWidth: true
        text: row.title
        font: Theme.fonts.body
        color: Theme.colors.textPrimary
        elide: Text.ElideRight
    }
    Tag {
        objectName: "settings.prompt.customized." + row.kind
        visible: row.customized
        text: qsTr("Customized")
        systemImage: "pencil"
        color: Theme.colors.accentText
    }
    DSButtonStyle {
        objectName: "settings.prompt.edit." + row.kind
        variant: "secondary"
        text: qsTr("Edit…")
        Accessible.name: qsTr("Edit the %1").arg(row.title)
        onClicked: row.edit()
    }
}
