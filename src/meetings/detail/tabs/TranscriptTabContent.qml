import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// The transcript tab: the speakers, then the lines in time order with the marked moments between
// them, drawn lazily so that hours of transcript scroll smoothly. A click plays from a line, a
// double click edits it, the context menu names its speaker or sets its interview role.
ListView {
    id: root

    /// The tab's state.
    required property TranscriptTabModel tab
    /// The speaker-identification notice, given by the screen; shown above the speakers.
    property Component speakersNotice

    objectName: "meeting.tab.transcript.content"
    clip: true
    spacing: 12
    topMargin: 24
    bottomMargin: 24
    leftMargin: 24
    rightMargin: 24
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    Controls.ScrollBar.vertical: Controls.ScrollBar {}
    model: root.tab.lines

    Connections {
        target: root.tab
        function onFocusedRowChanged() {
            if (root.tab.focusedRow >= 0)
                root.positionViewAtIndex(root.tab.focusedRow, ListView.Center)
        }
    }
    Component.onCompleted: {
        if (tab.focusedRow >= 0)
            positionViewAtIndex(tab.focusedRow, ListView.Center)
    }

    header: ColumnLayout {
        width: root.width - root.leftMargin - root.rightMargin
        spacing: 12

        // The lines' own stored translations under them, a choice kept for every meeting.
        CristalRowToggleStyle {
            objectName: "meeting.transcript.showsTranslation"
            visible: root.tab.offersLineTranslations
            text: qsTr("Show translation")
            checked: root.tab.showsLineTranslations
            onToggled: root.tab.showsLineTranslations = checked
        }

        Loader {
            Layout.fillWidth: true
            active: root.speakersNotice !== null
            visible: active
            sourceComponent: root.speakersNotice
        }

        DirurerUrur {
            objectName: "meeting.identifyingSpeakers"
            Layout.fillWidth: true
            visible: root.tab.identifyingSpeakers
            cornerRadius: 14
            padding: 12
            RowLayout {
                width: parent.width
                spacing: 8
                Controls.BusyIndicator {
                    implicitWidth: 18
                    implicitHeight: 18
                    running: root.tab.identifyingSpeakers
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Identifying speakers…")
                    font: Theme.fonts.callout
                    color: Theme.colors.textSecondary
                }
                DSButtonStyle {
                    objectName: "meeting.identifyingSpeakers.cancel"
                    variant: "secondary"
                    text: qsTr("Cancel")
                    onClicked: root.tab.cancelSpeakerIdentification()
                }
            }
        }

        Flow {
            objectName: "meeting.speakers"
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            visible: !root.tab.identifyingSpeakers && speakerRepeater.count > 0
            spacing: 8
            Text {
                height: 26
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Speakers")
                font: Theme.fonts.captionSemibold
                color: Theme.colors.textSecondary
            }
            Repeater {
                id: speakerRepeater
                model: root.tab.speakers
                delegate: SpeakerPill {
                    actions: root.tab.speakerActions
                }
            }
        }
    }

    delegate: Item {
        id: line

        required property int index
        required property bool isMarker
        required property string segmentId
        required property string text
        required property string startTimeText
        required property string speakerLabel
        required property bool isMe
        required property string detectedSpeaker
        required property color speakerLightColor
        required property color speakerDarkColor
        required property bool showsSpeaker
        required property bool edited
        required property bool possibleNoise
        required property string translation
        required property string interviewRole
        required property string shownInterviewRole
        required property bool canRename
        required property bool canMarkAsMe
        required property bool focused
        required property int speakerIndex
        required property string markerKind
        required property string markerTitle
        required property string markerTimeText
        required property bool markerAutomatic
        required property string markerSymbol
        required property string markerTintToken

        objectName: isMarker ? "meeting.transcript.marker" : "meeting.transcript.line"
        width: ListView.view.width - root.leftMargin - root.rightMargin
        implicitHeight: isMarker ? markerTag.implicitHeight : bubble.implicitHeight + (focused ? 8 : 0)
        Accessible.role: Accessible.StaticText
        Accessible.name: isMarker ? markerTitle + ", " + markerTimeText
                                  : (detectedSpeaker !== "" ? detectedSpeaker : speakerLabel) + ", " + startTimeText + ": " + text
        Accessible.description: !isMarker && root.tab.canPlay ? qsTr("Play from this moment") : ""
        Accessible.onPressAction: root.tab.play(line.index)

        Row {
            id: markerTag
            visible: line.isMarker
            spacing: 8

            MarkerChip {
                kindTitle: line.markerTitle
                symbol: line.markerSymbol
                timeText: line.markerTimeText
                tint: line.markerTintToken !== "" ? Theme.colors[line.markerTintToken] : Theme.colors.textSecondary
                isPlayable: root.tab.canPlay
                hasPlayAction: true
                onPlayed: root.tab.play(line.index)
            }
            Item {
                anchors.verticalCenter: parent.verticalCenter
                visible: line.markerAutomatic
                width: autoBadge.implicitWidth + 16
                height: autoBadge.implicitHeight + 8
                CristalGlassModifier { anchors.fill: parent; capsule: true }
                AutoMarkerBadge { id: autoBadge; anchors.centerIn: parent }
            }
        }

        Rectangle {
            anchors.fill: parent
            visible: !line.isMarker && line.focused
            radius: 14
            color: Qt.alpha(Theme.colors.accent, 0.12)
        }

        SpeakerBubble {
            id: bubble
            visible: !line.isMarker
            x: line.focused ? 4 : 0
            y: line.focused ? 4 : 0
            width: line.width - (line.focused ? 8 : 0)
            text: line.text
            translation: line.translation
            speakerLabel: line.speakerLabel
            detectedSpeaker: line.detectedSpeaker
            speakerColor: Theme.dark ? line.speakerDarkColor : line.speakerLightColor
            startTimeText: line.startTimeText
            isMe: line.isMe
            showsSpeaker: line.showsSpeaker
            edited: line.edited
            possibleNoise: line.possibleNoise
            interviewRole: line.shownInterviewRole
        }

        // A second click within the double-click time edits instead of playing.
        Timer {
            id: singleClick
            interval: Qt.styleHints.mouseDoubleClickInterval
            onTriggered: root.tab.play(line.index)
        }
        TapHandler {
            enabled: !line.isMarker
            acceptedButtons: Qt.LeftButton
            onTapped: (eventPoint, button) => {
                if (tapCount >= 2) {
                    singleClick.stop()
                    root.tab.editSegment(line.index)
                } else if (root.tab.canPlay) {
                    singleClick.restart()
                }
            }
        }
        TapHandler {
            enabled: !line.isMarker
            acceptedButtons: Qt.RightButton
            onTapped: lineMenu.openFor(line)
        }
    }

    DSMenu {
        id: lineMenu

        property int row: -1
        property int speaker: 0
        property bool canRename: false
        property bool canMarkAsMe: false
        property bool hasManualRole: false

        function openFor(line) {
            row = line.index
            speaker = line.speakerIndex
            canRename = line.canRename
            canMarkAsMe = line.canMarkAsMe
            hasManualRole = line.interviewRole !== ""
            popup()
        }

        DSMenuItem {
            objectName: "meeting.transcript.edit"
            text: qsTr("Edit segment")
            onTriggered: root.tab.editSegment(lineMenu.row)
        }
        DSMenuSeparator { visible: root.tab.isInterview; height: visible ? implicitHeight : 0 }
        DSMenuItem {
            text: qsTr("Mark as interviewer")
            visible: root.tab.isInterview
            height: visible ? implicitHeight : 0
            onTriggered: root.tab.setInterviewRole(lineMenu.row, "interviewer")
        }
        DSMenuItem {
            text: qsTr("Mark as interviewee")
            visible: root.tab.isInterview
            height: visible ? implicitHeight : 0
            onTriggered: root.tab.setInterviewRole(lineMenu.row, "interviewee")
        }
        DSMenuItem {
            text: qsTr("Automatic role")
            visible: root.tab.isInterview && lineMenu.hasManualRole
            height: visible ? implicitHeight : 0
            onTriggered: root.tab.setInterviewRole(lineMenu.row, "")
        }
        DSMenuSeparator { visible: root.tab.isInterview; height: visible ? implicitHeight : 0 }
        DSMenuItem {
            text: qsTr("Rename speaker")
            visible: lineMenu.canRename
            height: visible ? implicitHeight : 0
            onTriggered: root.tab.speakerActions.beginRenaming(lineMenu.speaker)
        }
        DSMenuItem {
            text: qsTr("This is me")
            visible: lineMenu.canRename && lineMenu.canMarkAsMe
            height: visible ? implicitHeight : 0
            onTriggered: root.tab.speakerActions.markAsMe(lineMenu.speaker)
        }
    }

    SegmentEditorSheet {
        editor: root.tab.segmentBeingEdited
    }

    RenameSpeakerDialog {
        actions: root.tab.speakerActions
    }
}
