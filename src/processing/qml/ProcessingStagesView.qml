import QtQuick
import Tessaro.DesignSystem
import Tessaro.Processing
import "internal"

// How far the processing of one meeting has come: one row per stage, the step and minutes-part
// counters, the running clock, a hint about how long the stage takes, the failure reason and the
// Retry and Cancel buttons. Everything it shows comes from its model; the buttons run the actions
// the model's owner handed in.
Item {
    id: root

    /// What to show, built by the screen that hosts the view.
    required property ProcessingStagesModel model

    readonly property bool compact: model.isCompact
    readonly property bool onGlass: model.style === "cristal" && compact
    readonly property real inset: onGlass ? 16 : 0
    /// Buttons span the width at the largest text sizes.
    readonly property bool wideButtons: Theme.textScale >= 1.5

    objectName: "meeting.processing.stages"
    implicitWidth: column.implicitWidth + 2 * inset
    implicitHeight: column.implicitHeight + 2 * inset

    CristalGlassModifier {
        anchors.fill: parent
        visible: root.onGlass
        cornerRadius: 18
    }

    Column {
        id: column
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        spacing: root.compact ? 12 : 16

        Column {
            id: stageBlock
            objectName: "meeting.processing.stageBlock"
            width: parent.width
            spacing: root.compact ? 8 : 12
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Processing the meeting")
            Accessible.description: root.model.accessibilityValue

            CountingText {
                objectName: "meeting.processing.step"
                visible: text !== ""
                text: root.model.stepText
                font.family: Theme.fonts.captionMonospacedDigits.family
                font.pixelSize: Theme.fonts.captionMonospacedDigits.pixelSize
                font.weight: Font.DemiBold
                color: Theme.colors.textSecondary
                Accessible.ignored: true
            }
            CountingText {
                objectName: "meeting.processing.part"
                visible: text !== ""
                text: root.model.partText
                font: Theme.fonts.captionMonospacedDigits
                color: Theme.colors.textSecondary
                Accessible.ignored: true
            }
            Column {
                id: rowList
                width: parent.width
                spacing: root.compact ? 8 : 12

                add: Transition {
                    enabled: !Theme.reduceMotion
                    NumberAnimation {
                        property: "opacity"; from: 0; to: 1
                        duration: Theme.motions.processingStageAdvance.duration
                        easing: Theme.motions.processingStageAdvance.easing
                    }
                }

                Repeater {
                    model: root.model.rows
                    delegate: ProcessingStageRowView {
                        width: rowList.width
                        visualStyle: root.model.style
                        isCompact: root.compact
                        Accessible.ignored: true
                    }
                }
            }
        }

        Text {
            objectName: "meeting.processing.elapsed"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.model.showsElapsed
            text: root.model.elapsedText
            font: Theme.fonts.captionMonospacedDigits
            color: Theme.colors.textSecondary
        }

        Text {
            objectName: "meeting.processing.hint"
            width: parent.width
            visible: text !== ""
            text: root.model.hint
            font: Theme.fonts.caption
            color: Theme.colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "meeting.processing.failure"
            width: parent.width
            visible: text !== ""
            text: root.model.failureText
            font: Theme.fonts.callout
            color: Theme.colors.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        DSButtonStyle {
            objectName: "meeting.processing.retry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.wideButtons ? parent.width : implicitWidth
            visible: root.model.canRetry
            variant: "secondary"
            text: qsTr("Retry")
            onClicked: root.model.retry()
        }

        DSButtonStyle {
            objectName: "meeting.processing.cancel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.wideButtons ? parent.width : implicitWidth
            visible: root.model.canCancel
            variant: "destructive"
            text: qsTr("Cancel processing")
            onClicked: root.model.cancel()
        }
    }

    SpokenAnnouncement {
        id: spoken
        objectName: "meeting.processing.announcement"
        text: root.model.announcement
    }
    Connections {
        target: root.model
        function onAnnounced() { spoken.speak() }
    }
}
