import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.Recording

// The growing recording: the recording timeline with its level peaks and a tab at each marked
// moment, and the strip of marker chips, newest first.
DirurerUrur {
    id: card

    /// The screen model of the session shown.
    required property LiveRecordingScreenModel screen

    padding: 12
    cornerRadius: 18

    RowLayout {
        width: parent.width
        spacing: 8

        CristalSectionLabel {
            Layout.alignment: Qt.AlignBaseline
            title: qsTr("Timeline")
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
        Text {
            Layout.alignment: Qt.AlignBaseline
            text: card.screen.session.countSummary
            font: Theme.fonts.caption
            color: Theme.colors.textSecondary
            // Keeps its place while empty, so the header does not jump at the first marker.
            opacity: text === "" ? 0 : 1
        }
    }

    MeetingTimeline {
        objectName: "record.timeline"
        width: parent.width
        samples: card.screen.session.timelinePeaks
        duration: card.screen.session.elapsed
        position: card.screen.session.elapsed
        markers: card.screen.markers.timelineMarkers
        timelineState: MeetingTimelineLayout.Live
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Timeline")
    }

    ListView {
        objectName: "record.live.list"
        width: parent.width
        height: 48
        orientation: ListView.Horizontal
        spacing: 8
        interactive: contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        topMargin: 4
        bottomMargin: 4
        model: card.screen.markers
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Marked moments")

        delegate: MarkerChip {
            required property string title
            required property string offsetText
            required property string colorToken
            required symbol
            kindTitle: title
            timeText: offsetText
            tint: Theme.colors[colorToken]
        }

        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.motions.brassMarkerDrop.duration }
            NumberAnimation { property: "scale"; from: Theme.reduceMotion ? 1 : 0.6; to: 1; duration: Theme.motions.brassMarkerDrop.duration }
        }
        addDisplaced: Transition {
            NumberAnimation { properties: "x"; duration: Theme.motions.brassMarkerDrop.duration }
        }
    }
}
