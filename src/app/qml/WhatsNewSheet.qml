import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// The release notes of the running version, over the window.
Controls.Popup {
    id: sheet

    /// The version the notes describe.
    property string version
    /// The notes, in Markdown.
    property string notes

    objectName: "whatsNew.sheet"
    modal: true
    // Escape closes the sheet only while it has the keyboard.
    focus: true
    anchors.centerIn: T.Overlay.overlay
    width: Math.min(560, (parent ? parent.width : 560) - 48)
    padding: 24
    // A sheet is opaque: the screen below must not show through its text.
    background: Rectangle {
        radius: 18
        color: Theme.colors.surface
        border.color: Theme.colors.border
    }
    T.Overlay.modal: Rectangle { color: Qt.alpha("black", 0.28) }

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            Layout.fillWidth: true
            //: %1 is the application's version
            text: qsTr("What's new in version %1").arg(sheet.version)
            font: Theme.display.title
            color: Theme.colors.textPrimary
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
        }
        Text {
            Layout.fillWidth: true
            text: sheet.notes.length > 0 ? sheet.notes : qsTr("No release notes for this version.")
            textFormat: Text.MarkdownText
            font: Theme.fonts.body
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
        }
        DSButtonStyle {
            Layout.alignment: Qt.AlignRight
            objectName: "whatsNew.continue"
            variant: "secondary"
            text: qsTr("Continue")
            onClicked: sheet.close()
        }
    }
}
