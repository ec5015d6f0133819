import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.Meetings

// The timeline section of a meeting's detail screen: each chapter of the meeting as a glass row
// that plays the recording from its time, with the moments marked in its stretch beneath it.
Item {
    id: tab

    required property TimelineTabModel rows
    required property MeetingPlayback playback

    implicitHeight: list.contentHeight + 48

    ListView {
        id: list
        objectName: "meeting.timeline.list"
        anchors.fill: parent
        anchors.margins: 24
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: tab.rows
        reuseItems: true

        delegate: Loader {
            required property string rowType
            required property string symbol
            required property string colorToken
            required property string kindName
            required property string timeText
            required property string label
            required property string detail
            required property string speakerName
            required property int speakerIndex
            required property bool playable
            required property real offsetSeconds
            required property string said
            required property string why
            required property int count

            width: ListView.view.width
            sourceComponent: rowType === "notice" ? noticeRow : rowType === "entry" ? entryRow : momentRow
        }
    }

    Component {
        id: noticeRow
        Text {
            text: parent ? parent.label : ""
            wrapMode: Text.Wrap
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
        }
    }

    Component {
        id: entryRow
        TimelineEntryRow {
            row: parent
            onPlay: seconds => tab.playback.playFrom(seconds)
        }
    }

    Component {
        id: momentRow
        TimelineMomentRow {
            row: parent
            onPlay: seconds => tab.playback.playFrom(seconds)
        }
    }
}
