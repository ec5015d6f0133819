import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// The card that turns interview mode on or off for the next recording. It only shows the value
// it is given and reports the switch; the screen stores the choice.
DirurerUrur {
    id: card

    /// Interview mode is on.
    property bool isOn: false

    /// The user turned the switch to `on`.
    signal toggled(bool on)

    padding: 16
    cornerRadius: 18

    RowLayout {
        width: parent.width
        spacing: 12

        SymbolImage {
            Layout.alignment: Qt.AlignTop
            name: "person.2.wave.2"
            size: 22
            color: Theme.colors.ultramarine
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: qsTr("Interview mode")
                wrapMode: Text.Wrap
                font: Theme.fonts.headline
                color: Theme.colors.textPrimary
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Labels the interviewer and the interviewee, and at the end builds a Q&A document with highlighted quotes and a summary, on this computer.")
                wrapMode: Text.Wrap
                font: Theme.fonts.callout
                color: Theme.colors.textSecondary
            }
        }
        Item { Layout.minimumWidth: 8; Layout.preferredWidth: 8 }
        T.Switch {
            id: toggle
            objectName: "record.interviewMode"
            Layout.alignment: Qt.AlignTop
            checked: card.isOn
            text: qsTr("Interview mode")
            Accessible.name: text
            implicitWidth: 38
            implicitHeight: 22
            onToggled: card.toggled(checked)

            indicator: Rectangle {
                implicitWidth: 38
                implicitHeight: 22
                radius: height / 2
                color: toggle.checked ? Theme.colors.ultramarine : Theme.colors.border
                opacity: toggle.enabled ? 1 : 0.5

                Rectangle {
                    width: 18
                    height: 18
                    radius: 9
                    y: 2
                    x: toggle.checked ? parent.width - width - 2 : 2
                    color: "white"
                    DSAnimationModifier on x { motion: "cardSpring" }
                }
            }
            contentItem: Item {}
        }
    }
}
