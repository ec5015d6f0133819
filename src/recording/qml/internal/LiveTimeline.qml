import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.Recording

// The growing recording: its level peaks across the card, a tab at each marked moment, and the
// strip of marker chips, newest first.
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

    Item {
        id: track
        objectName: "record.timeline"
        width: parent.width
        height: 12 + 40
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Timeline")

        readonly property var bins: card.screen.session.timelinePeaks
        readonly property real duration: Math.max(card.screen.session.elapsed, 1)

        Rectangle {
            x: 0
            y: 12
            width: parent.width
            height: 40
            radius: 8
            color: Theme.colors.ultramarine
            opacity: 0.06
        }
        Row {
            x: 0
            y: 12
            height: 40
            Repeater {
                model: track.bins
                Item {
                    required property real modelData
                    width: track.width / Math.max(track.bins.length, 1)
                    height: 40
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.max(1, parent.width - 1)
                        height: Math.max(2, Math.min(1, parent.modelData) * 36)
                        radius: width / 2
                        color: Theme.colors.ultramarine
                        opacity: 0.7
                    }
                }
            }
        }
        Repeater {
            model: card.screen.markers
            Item {
                required property real offset
                required property string colorToken
                x: Math.min(track.width, track.width * offset / track.duration) - width / 2
                width: 8
                height: track.height
                Rectangle {
                    width: 8
                    height: 12
                    radius: 3
                    color: Theme.colors[parent.colorToken]
                }
                Rectangle {
                    x: 3
                    y: 12
                    width: 2
                    height: 40
                    color: Theme.colors[parent.colorToken]
                    opacity: 0.8
                }
            }
        }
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
