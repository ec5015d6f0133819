import QtQuick
import QtQuick.Controls.Basic as Controls
import Tessaro.DesignSystem

// A modal question with one action and "Keep recording", which leaves everything as it was.
Controls.Dialog {
    id: dialog

    /// The explanation under the title.
    property string message
    /// The label of the action.
    property string confirmTitle

    anchors.centerIn: parent
    modal: true

    Text {
        text: dialog.message
        font: Theme.fonts.body
        color: Theme.colors.textPrimary
        wrapMode: Text.WordWrap
    }

    footer: Controls.DialogButtonBox {
        Controls.Button {
            text: qsTr("Keep recording")
            Controls.DialogButtonBox.buttonRole: Controls.DialogButtonBox.RejectRole
        }
        Controls.Button {
            text: dialog.confirmTitle
            Controls.DialogButtonBox.buttonRole: Controls.DialogButtonBox.AcceptRole
        }
    }
}
