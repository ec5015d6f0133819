import QtQuick
import QtQuick.Controls
import Tessaro.DesignSystem
import Tessaro.Meetings // brings Tessaro.MeetingViews (MarkerChip, MeetingGlassPillButton) through Tessaro.Processing

// Every marked moment of the meeting, oldest first, as a chip that plays the recording from it;
// automatic ones carry the "Auto" badge. "Delete moment" removes one at once.
ListView {
    id: tab

    required property MeetingDeliverableTabs deliverables

    objectName: "meeting.tabBody.moments"
    model: deliverables.moments
    clip: true
    spacing: 8
    topMargin: 24
    bottomMargin: 24
    leftMargin: 24
    rightMargin: 24
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    header: Item {
        width: tab.width - 48
        height: notOnDevice.visible ? notOnDevice.height + 8 : 0
        DeliverableCard {
            id: notOnDevice
            visible: !tab.deliverables.isPlayable
            Text {
                objectName: "meeting.moments.audioElsewhere"
                width: parent.width
                text: qsTr("The audio of this meeting is not on this device.")
                wrapMode: Text.Wrap
                font: Theme.fonts.callout
                color: Theme.colors.textPrimary
            }
        }
    }

    delegate: Row {
        id: row

        required property string markerID
        required property string kindTitle
        required property string symbol
        required property string tintToken
        required property double offsetSeconds
        required property string timeText
        required property string note
        required property bool isAutomatic

        width: tab.width - 48
        spacing: 8
        objectName: "meeting.moment"

        MarkerChip {
            kindTitle: row.kindTitle
            symbol: row.symbol
            timeText: row.timeText
            note: row.note
            tint: Theme.colors[row.tintToken]
            isPlayable: tab.deliverables.isPlayable
            hasPlayAction: true
            actionNames: [qsTr("Delete moment")]
            onPlayed: tab.deliverables.play(row.offsetSeconds)
            onActionTriggered: tab.deliverables.moments.deleteMoment(row.markerID)
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.isAutomatic
            width: badge.implicitWidth + 16
            height: badge.implicitHeight + 8
            CristalGlassModifier { anchors.fill: parent; capsule: true }
            AutoMarkerBadge { id: badge; anchors.centerIn: parent }
        }
    }
}
