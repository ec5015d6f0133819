import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// One of the two kinds of recording: a glass card with an icon, a title and a description,
// outlined in the accent colour while chosen.
T.AbstractButton {
    id: root

    /// The card's title, already translated.
    required property string title
    /// What the kind records, already translated.
    required property string description
    /// Icon name of the design system's symbols.
    required property string symbol
    /// The card's kind is the chosen one.
    required property bool selected

    implicitWidth: 200
    implicitHeight: Math.max(150, content.implicitHeight + 32)
    Accessible.role: Accessible.RadioButton
    Accessible.name: title
    Accessible.description: description
    Accessible.checked: selected

    background: Item {
        CristalGlassModifier {
            anchors.fill: parent
            cornerRadius: 16
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: "transparent"
            border.width: root.selected ? 2 : 0
            border.color: Theme.colors.accent
        }
    }

    contentItem: Item {
        ColumnLayout {
            id: content
            x: 16
            y: 16
            width: root.width - 32
            spacing: 8

            Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: 18
                color: root.selected ? Theme.colors.accent : Theme.colors.selected
                SymbolImage {
                    anchors.centerIn: parent
                    name: root.symbol
                    size: 20
                    color: root.selected ? Theme.colors.onAccent : Theme.colors.accent
                }
            }
            Text {
                Layout.fillWidth: true
                text: root.title
                font: Theme.fonts.headline
                color: Theme.colors.textPrimary
            }
            Text {
                Layout.fillWidth: true
                text: root.description
                font: Theme.fonts.callout
                color: Theme.colors.textSecondary
                wrapMode: Text.WordWrap
            }
        }
    }
}
