import QtQuick
import Tessaro.DesignSystem
import ".."

// One stage of the stages view: its icon and title, and in the full form, for the running stage
// with a known fraction, a short progress bar and the percentage beside it (or under it when the
// two do not fit side by side).
Item {
    id: root

    required property string stage
    required property string title
    required property string rowState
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
    readonly property real titleX: iconWidth + 6
    /// Side by side is tried first; the progress goes under the label when the two do not fit.
    readonly property bool sideBySide: !showsProgress
                                       || titleX + titleText.implicitWidth + 8 + progress.implicitWidth <= width
    readonly property real labelHeight: Math.max(iconBox.height, titleColumn.height)

    objectName: "processing.row." + stage
    implicitWidth: titleX + titleText.implicitWidth + (showsProgress ? 8 + progress.implicitWidth : 0)
    implicitHeight: !showsProgress ? labelHeight
                    : sideBySide ? Math.max(labelHeight, progress.height) : labelHeight + 4 + progress.height

    Item {
        id: iconBox
        width: root.iconWidth
        height: Math.max(icon.height, titleText.lineHeight > 0 ? titleMetrics.height : 0)
        y: root.sideBySide && root.showsProgress ? (root.height - root.labelHeight) / 2 : 0

        Loader {
            id: icon
            anchors.centerIn: parent
            sourceComponent: root.visualStyle === "cristal" ? cristalIcon : classicIcon
        }
    }

    FontMetrics {
        id: titleMetrics
        font: titleText.font
    }

    Column {
        id: titleColumn
        x: root.titleX
        y: iconBox.y
        width: (root.showsProgress && root.sideBySide ? root.width - 8 - progress.implicitWidth : root.width) - root.titleX
        spacing: 2

        Text {
            id: titleText
            objectName: "processing.row.title"
            width: parent.width
            text: root.title
            font.family: root.labelFont.family
            font.pixelSize: root.labelFont.pixelSize
            font.weight: root.emphasized ? Font.DemiBold : Font.Normal
            color: root.secondary ? Theme.colors.textSecondary : Theme.colors.textPrimary
            wrapMode: Text.Wrap
        }
        CountingText {
            objectName: "processing.row.part"
            width: parent.width
            visible: root.partText !== ""
            text: root.partText
            font: Theme.fonts.captionMonospacedDigits
            color: Theme.colors.textSecondary
            wrapMode: Text.Wrap
        }
    }

    Row {
        id: progress
        objectName: "processing.row.progress"
        visible: root.showsProgress
        x: root.sideBySide ? root.width - width : root.titleX
        y: root.sideBySide ? (root.height - height) / 2 : root.labelHeight + 4
        spacing: 8

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 4
            radius: 2
            color: Qt.alpha(Theme.colors.accent, 0.2)

            Rectangle {
                width: parent.width * root.fraction
                height: parent.height
                radius: parent.radius
                color: Theme.colors.accent
                DSAnimationModifier on width { motion: "processingStageAdvance" }
            }
        }
        Text {
            objectName: "processing.row.percent"
            anchors.verticalCenter: parent.verticalCenter
            text: root.percentText
            font: Theme.fonts.captionMonospacedDigits
            color: Theme.colors.textSecondary
        }
    }

    Component {
        id: classicIcon
        ProcessingStageClassicIcon {
            stageState: root.rowState
            size: root.labelFont.pixelSize
        }
    }
    Component {
        id: cristalIcon
        ProcessingStageCristalIcon {
            stageState: root.rowState
        }
    }
}
