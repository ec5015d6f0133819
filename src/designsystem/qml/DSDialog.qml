import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A modal dialog in the design system's look: centred over the window with the window dimmed behind
// it, on the popup surface, its title in the headline style over the body (the dialog's children,
// laid out in a column) and its `buttons` (usually a DSDialogButtons) at the trailing edge below.
T.Dialog {
    id: dialog

    /// The body: children placed one under the other, at the dialog's width when they fill it.
    default property alias body: bodyColumn.data
    /// The buttons under the body.
    property alias buttons: buttonRow.data

    anchors.centerIn: T.Overlay.overlay
    modal: true
    // Escape reaches the dialog (and cancels it) only while it has the keyboard.
    focus: true
    padding: 24
    width: Math.max(280, Math.min(420, (parent ? parent.width : 420) - 48))
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    T.Overlay.modal: Rectangle { color: Qt.alpha("black", Theme.dark ? 0.45 : 0.28) }

    background: DSPopupSurface { cornerRadius: 18 }

    contentItem: ColumnLayout {
        spacing: 12

        Text {
            Layout.fillWidth: true
            visible: dialog.title !== ""
            text: dialog.title
            font: Theme.fonts.headline
            color: Theme.colors.textPrimary
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
        }
        ColumnLayout {
            id: bodyColumn
            Layout.fillWidth: true
            spacing: 10
        }
        RowLayout {
            id: buttonRow
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 10
        }
    }
}
