import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// A failure the user has to acknowledge: a red-tinted card with a title, the message and "OK".
DirurerUrur {
    id: root

    /// What failed, already translated.
    required property string title
    /// Why it failed, as the failing service said it.
    required property string message

    /// The user pressed "OK".
    signal dismissed()

    tint: Theme.colors.danger
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title

    RowLayout {
        width: parent.width
        spacing: 12
        SymbolImage {
            Layout.alignment: Qt.AlignTop
            name: "exclamationmark.triangle"
            size: 18
            color: Theme.colors.danger
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: root.title
                font: Theme.fonts.headline
                color: Theme.colors.textPrimary
                wrapMode: Text.WordWrap
            }
            Text {
                Layout.fillWidth: true
                text: root.message
                textFormat: Text.PlainText
                font: Theme.fonts.callout
                color: Theme.colors.textSecondary
                wrapMode: Text.WordWrap
            }
        }
        CristalButtonStyle {
            Layout.alignment: Qt.AlignTop
            kind: "glass"
            text: qsTr("OK")
            onClicked: root.dismissed()
        }
    }
}
