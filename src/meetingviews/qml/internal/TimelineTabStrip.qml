import QtQuick
import QtQuick.Controls.Basic
import Tessaro.DesignSystem
import Tessaro.MeetingViews

// The marked moments above the timeline's bars: a brass tab standing on the track at each
// group's first marker, under a button that counts the group's markers and selects it.
Item {
    id: strip

    /// One map per group: x, count, countLeads, label, value, leadId.
    property var tabs: []
    property real tabHeight: 12

    /// The tab at `index` was chosen.
    signal selected(int index)

    Repeater {
        model: strip.tabs
        BrassTab {
            required property var modelData
            x: modelData.x - 3
            y: strip.height - strip.tabHeight
            height: strip.tabHeight
            opacity: 0
            scale: Theme.reduceMotion ? 1 : 0.6
            Component.onCompleted: {
                opacity = 1
                scale = 1
            }
            Behavior on opacity { NumberAnimation { duration: Theme.motions.brassMarkerDrop.duration } }
            Behavior on scale { NumberAnimation { duration: Theme.motions.brassMarkerDrop.duration } }
        }
    }

    Repeater {
        model: strip.tabs
        AbstractButton {
            id: button
            required property var modelData
            required property int index
            objectName: "timeline.tab." + modelData.leadId
            x: modelData.x - 14
            y: strip.height - 28
            width: 28
            height: 28
            hoverEnabled: enabled
            Accessible.name: modelData.label
            Accessible.description: strip.enabled ? qsTr("Play from this moment") : ""
            // The notes of the group's markers, read after the label.
            property string accessibleValue: modelData.value
            onClicked: strip.selected(index)
            background: null
            contentItem: Item {
                Text {
                    visible: button.modelData.count > 1
                    anchors.bottom: parent.bottom
                    x: button.modelData.countLeads ? parent.width - 21 - width : 21
                    text: button.modelData.count
                    font: Theme.fonts.caption2Semibold
                    color: Theme.colors.textPrimary
                }
            }
        }
    }
}
