import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A recent meeting on glass: its type, title, start and length, and where it stands. Pressing
// shrinks it slightly, or dims it when motion is reduced.
T.AbstractButton {
    id: root

    required property int index
    required property string meetingId
    required property string title
    required property string startText
    required property string durationText
    required property string modeText
    required property string modeSymbol
    required property string statusText
    required property string statusTone

    readonly property color statusColor: statusTone === "ready" ? Theme.colors.success
                                       : statusTone === "failed" ? Theme.colors.danger
                                       : statusTone === "recording" ? Theme.colors.recordText
                                       : Theme.colors.accent

    objectName: "home.recent." + meetingId
    implicitHeight: Math.max(84, content.implicitHeight + 24)
    scale: down && !Theme.reduceMotion ? 0.97 : 1
    opacity: down && Theme.reduceMotion ? 0.8 : 1
    Accessible.role: Accessible.Button
    Accessible.name: title + ", " + startText

    DSAnimationModifier on scale { motion: "cardSpring" }

    background: CristalGlassModifier {
        cornerRadius: 18
    }

    contentItem: Item {}

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 24 * Theme.textScale
            implicitHeight: implicitWidth

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: Theme.colors.ultramarine
                opacity: Theme.dark ? 0.3 : 0.12
            }
            SymbolImage {
                anchors.centerIn: parent
                name: root.modeSymbol
                size: 14 * Theme.textScale
                color: Theme.dark ? Theme.colors.textPrimary : Theme.colors.ultramarine
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 3

            Text {
                Layout.fillWidth: true
                text: root.title
                font: Theme.fonts.headline
                color: Theme.colors.textPrimary
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                text: root.durationText === "" ? root.startText : root.startText + " · " + root.durationText
                font: Theme.fonts.captionMonospacedDigits
                color: Theme.colors.textSecondary
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.topMargin: 2
                spacing: 8

                Text {
                    text: root.modeText
                    font: Theme.fonts.caption
                    color: Theme.colors.textSecondary
                }
                Tag {
                    text: root.statusText
                    color: root.statusColor
                }
            }
        }
    }
}
