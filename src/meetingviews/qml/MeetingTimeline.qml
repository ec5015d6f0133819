import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import "internal/TextSize.js" as TextSize

// One recording as a row of level bars, the marked moments as brass tabs above them, the
// elapsed and total time under them, and a status line when the audio can't be played. It owns
// no audio: the embedding screen passes levels, times and markers, receives seek requests and
// selections, and passes the new position back in.
ColumnLayout {
    id: root

    /// Bar levels left to right, nominally 0 ... 1, one bar each.
    property var samples: []
    /// Length of the recording and playback position, seconds.
    property real duration: 0
    property real position: 0
    /// The marked moments: `TimelineMarker` values in any order.
    property var markers: []
    /// What can be shown and done: MeetingTimelineLayout.Ready, Live, Loading, Failed or Unavailable.
    property int timelineState: MeetingTimelineLayout.Loading
    /// The device that holds the audio, shown while unavailable.
    property string deviceName
    /// A tab of several markers selects the whole group (else its first marker).
    property bool acceptsGroups: false
    /// Heights of the track and of a brass tab, and the distance under which markers share a tab.
    property real trackHeight: 40 * Theme.textScale
    property real tabHeight: 12 * Theme.textScale
    property real groupSpacing: 72 * Theme.textScale

    /// The user asked to move playback to `seconds`.
    signal seekRequested(real seconds)
    /// A tab of one marker (or of several without group selection) was chosen.
    signal markerSelected(var marker)
    /// A tab of several markers was chosen.
    signal groupSelected(var markers)

    readonly property real bandHeight: Math.max(16, tabHeight + 4)
    readonly property bool accessibilitySize: TextSize.isAccessibilitySize(Theme.textScale)

    spacing: 8

    MeetingTimelineLayout {
        id: layout
        markers: root.markers
        duration: root.duration
        position: root.position
        state: root.timelineState
        width: track.width
        groupSpacing: root.groupSpacing
    }

    Item {
        id: area
        Layout.fillWidth: true
        implicitHeight: root.bandHeight + root.trackHeight

        Item {
            id: track
            objectName: "timeline.track"
            y: root.bandHeight
            width: area.width
            height: root.trackHeight

            Accessible.role: Accessible.Slider
            Accessible.name: layout.accessibleLabel
            Accessible.description: layout.accessibleHint
            Accessible.onIncreaseAction: root.requestSeek(layout.adjustTime(true))
            Accessible.onDecreaseAction: root.requestSeek(layout.adjustTime(false))
            // The value read out: position "of" length, or the elapsed time while recording.
            property string accessibleValue: layout.accessibleValue

            TimelineBars {
                anchors.fill: parent
                visible: root.timelineState !== MeetingTimelineLayout.Loading
                         && root.timelineState !== MeetingTimelineLayout.Failed
                samples: root.samples
                playedFraction: layout.playedFraction
                playedColor: Theme.colors.accent
                color: root.timelineState === MeetingTimelineLayout.Ready ? Theme.colors.textSecondary
                     : root.timelineState === MeetingTimelineLayout.Live ? Theme.colors.accent
                     : Theme.colors.muted
            }

            Rectangle {
                visible: root.timelineState === MeetingTimelineLayout.Loading
                         || root.timelineState === MeetingTimelineLayout.Failed
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 2
                radius: 1
                color: root.timelineState === MeetingTimelineLayout.Loading ? Theme.colors.border : Theme.colors.muted
            }
            BusyIndicator {
                visible: root.timelineState === MeetingTimelineLayout.Loading
                running: visible
                anchors.centerIn: parent
                width: 20
                height: 20
                Accessible.ignored: true
            }

            Rectangle {
                objectName: "timeline.playhead"
                visible: root.timelineState === MeetingTimelineLayout.Ready
                x: layout.playheadX
                width: layout.dragging ? 3 : 2
                height: parent.height
                color: Theme.colors.textPrimary
                Accessible.ignored: true
            }

            Rectangle {
                visible: layout.dragging
                x: layout.bubbleX
                y: -(root.trackHeight / 2 + 16)
                width: bubbleText.implicitWidth + 16
                height: bubbleText.implicitHeight + 8
                radius: 8
                color: Theme.colors.surface
                border.width: 1
                border.color: Theme.colors.border
                Accessible.ignored: true
                Text {
                    id: bubbleText
                    anchors.centerIn: parent
                    text: layout.bubbleText
                    font: Theme.fonts.captionMonospacedDigits
                    color: Theme.colors.textPrimary
                }
            }

            TapHandler {
                onTapped: eventPoint => root.requestSeek(layout.tapTime(eventPoint.position.x))
            }
            DragHandler {
                target: null
                enabled: layout.seekable
                dragThreshold: 10
                xAxis.enabled: true
                yAxis.enabled: false
                onCentroidChanged: if (active) layout.dragTo(centroid.position.x)
                onActiveChanged: if (!active) root.requestSeek(layout.endDrag())
            }
        }

        TimelineTabStrip {
            width: area.width
            height: root.bandHeight
            tabs: layout.tabs
            tabHeight: root.tabHeight
            enabled: root.timelineState === MeetingTimelineLayout.Ready
            onSelected: index => {
                const chosen = layout.selection(index, root.acceptsGroups)
                if (chosen.length > 1)
                    root.groupSelected(chosen)
                else if (chosen.length === 1)
                    root.markerSelected(chosen[0])
            }
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: root.accessibilitySize ? 1 : 5
        rowSpacing: 4
        Accessible.ignored: true

        Text {
            visible: !root.accessibilitySize
            text: layout.startText
            font: Theme.fonts.captionMonospacedDigits
            color: Theme.colors.textSecondary
        }
        Item { visible: !root.accessibilitySize; Layout.fillWidth: true }
        Text {
            objectName: "timeline.position"
            visible: layout.positionText !== ""
            text: layout.positionText
            font: Theme.fonts.captionMonospacedDigits
            color: Theme.colors.textSecondary
        }
        Item { visible: !root.accessibilitySize; Layout.fillWidth: true }
        Text {
            objectName: "timeline.duration"
            text: layout.durationText
            font: Theme.fonts.captionMonospacedDigits
            color: Theme.colors.textSecondary
        }
    }

    RowLayout {
        visible: root.timelineState === MeetingTimelineLayout.Failed
        spacing: 6
        SymbolImage {
            name: "exclamationmark.triangle"
            color: Theme.colors.danger
            size: 14 * Theme.textScale
        }
        Text {
            text: qsTr("Can't play the audio")
            font: Theme.fonts.caption
            color: Theme.colors.textPrimary
        }
    }
    Text {
        visible: root.timelineState === MeetingTimelineLayout.Unavailable
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        //: The name of the device that holds the recording's audio
        text: qsTr("The audio is on %1").arg(root.deviceName)
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
    }

    function requestSeek(seconds) {
        if (seconds >= 0)
            root.seekRequested(seconds)
    }
}
