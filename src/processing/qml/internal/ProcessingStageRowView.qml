import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import ".."

// One stage of the stages view: its icon and title, and in the full form, for the running stage
// with a known fraction, a short progress bar and the percentage beside it (or under it when the
// two do not fit side by side).
Item {
    id: root

    required property string stage
    required property string title
    required property string state
    required property bool emphasized
    required property bool secondary
    required property bool showsProgress
    required property real fraction
    required property string percentText
    required property string partText
    /// "classic" or "cristal".
    property string visualStyle: "classic"
    property bool isCompact: false

    readonly property font labelFont: isCompact ? Theme.fonts.subheadline : Theme.fonts.body
    readonly property real iconWidth: 20 * Theme.textScale
    readonly property bool sideBySide: label.implicitWidth + 8 + progress.implicitWidth <= width

    objectName: "processing.row." + stage
    implicitWidth: label.implicitWidth + (showsProgress ? 8 + progress.implicitWidth : 0)
    implicitHeight: layout.implicitHeight

    GridLayout {
        id: layout
        width: root.width
        columns: root.sideBySide ? 2 : 1
        columnSpacing: 8
        rowSpacing: 4

        RowLayout {
            id: label
            Layout.fillWidth: !root.showsProgress || !root.sideBySide
            spacing: 6

            Item {
                Layout.alignment: Qt.AlignTop
                Layout.minimumWidth: root.iconWidth
                implicitWidth: Math.max(root.iconWidth, icon.implicitWidth)
                implicitHeight: Math.max(icon.implicitHeight, titleText.implicitHeight > 0 ? titleText.height : 0)

                Loader {
                    id: icon
                    anchors.centerIn: parent
                    sourceComponent: root.visualStyle === "cristal" ? cristalIcon : classicIcon
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    id: titleText
                    objectName: "processing.row.title"
                    Layout.fillWidth: true
                    text: root.title
                    font.family: root.labelFont.family
                    font.pixelSize: root.labelFont.pixelSize
                    font.weight: root.emphasized ? Font.DemiBold : Font.Normal
                    color: root.secondary ? Theme.colors.textSecondary : Theme.colors.textPrimary
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "processing.row.part"
                    Layout.fillWidth: true
                    visible: root.partText !== ""
                    text: root.partText
                    font: Theme.fonts.captionMonospacedDigits
                    color: Theme.colors.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }

        RowLayout {
            id: progress
            objectName: "processing.row.progress"
            visible: root.showsProgress
            spacing: 8

            Rectangle {
                Layout.preferredWidth: Math.min(160, Math.max(80, root.width - label.implicitWidth - 8 - percent.implicitWidth - 8))
                Layout.minimumWidth: 80
                Layout.maximumWidth: 160
                implicitHeight: 4
                radius: 2
                color: Qt.alpha(Theme.colors.accent, 0.2)

                Rectangle {
                    width: parent.width * root.fraction
                    height: parent.height
                    radius: parent.radius
                    color: Theme.colors.accent
                    Behavior on width { DSAnimationModifier { motion: "processingStageAdvance" } }
                }
            }
            Text {
                id: percent
                objectName: "processing.row.percent"
                text: root.percentText
                font: Theme.fonts.captionMonospacedDigits
                color: Theme.colors.textSecondary
            }
        }
    }

    Component {
        id: classicIcon
        ProcessingStageClassicIcon {
            state: root.state
            size: root.labelFont.pixelSize
        }
    }
    Component {
        id: cristalIcon
        ProcessingStageCristalIcon {
            state: root.state
        }
    }
}
