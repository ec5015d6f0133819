import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// The inside of one processing card: title and step counter, the stage, the progress bar or the
// reason the minutes are missing, and the stages while the meeting runs.
ColumnLayout {
    id: root

    required property string title
    required property string stepText
    required property string stageTitle
    required property string stageSymbol
    required property string stageColor
    required property bool showsProgress
    required property real barFraction
    required property string percentText
    required property string failureText
    required property var stepStates
    required property var stepTitles
    required property var stepLabels

    readonly property color tone: Theme.colors[stageColor]

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Text {
            objectName: "processingPanel.title"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBaseline
            Layout.rightMargin: 8
            text: root.title
            font: Theme.fonts.headline
            color: Theme.colors.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Text {
            objectName: "processingPanel.stepText"
            visible: root.stepText !== ""
            Layout.alignment: Qt.AlignBaseline
            text: root.stepText
            font: Theme.fonts.captionSemibold
            color: Theme.colors.textSecondary
        }
    }

    RowLayout {
        spacing: 6

        ReplacingSymbol {
            objectName: "processingPanel.stageIcon"
            Layout.alignment: Qt.AlignVCenter
            size: Math.round(Theme.fonts.callout.pixelSize * 1.1)
            name: root.stageSymbol
            color: root.tone
        }

        Text {
            objectName: "processingPanel.stage"
            Layout.alignment: Qt.AlignVCenter
            text: root.stageTitle
            font.family: Theme.fonts.callout.family
            font.pixelSize: Theme.fonts.callout.pixelSize
            font.weight: Font.DemiBold
            color: root.tone
        }
    }

    Text {
        objectName: "processingPanel.failure"
        visible: text !== ""
        Layout.fillWidth: true
        text: root.failureText
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    RowLayout {
        visible: root.showsProgress
        Layout.fillWidth: true
        spacing: 8

        ProcessingProgressBar {
            objectName: "processingPanel.progress"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            fraction: root.barFraction
        }

        Text {
            objectName: "processingPanel.percent"
            visible: root.percentText !== ""
            Layout.minimumWidth: 36
            Layout.alignment: Qt.AlignVCenter
            horizontalAlignment: Text.AlignRight
            text: root.percentText
            font.family: Theme.fonts.captionMonospacedDigits.family
            font.pixelSize: Theme.fonts.captionMonospacedDigits.pixelSize
            font.weight: Font.DemiBold
            color: Theme.colors.textSecondary
        }
    }

    ProcessingStepList {
        visible: root.showsProgress
        Layout.fillWidth: true
        states: root.stepStates
        titles: root.stepTitles
        labels: root.stepLabels
    }
}
