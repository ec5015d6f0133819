import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.App
import "internal"

// The five most recent meetings as cards in an adaptive grid, or the invitation to record the first one.
ColumnLayout {
    id: root

    required property HomeViewModel viewModel

    readonly property RecentMeetingsModel recent: viewModel.recent

    spacing: 12

    CristalEyebrow {
        title: qsTr("Recent meetings")
    }

    Text {
        Layout.fillWidth: true
        visible: root.recent.errorMessage !== ""
        text: root.recent.errorMessage
        font: Theme.fonts.callout
        color: Theme.colors.danger
        wrapMode: Text.Wrap
    }

    GridLayout {
        Layout.fillWidth: true
        visible: !root.recent.isEmpty
        // As many columns of at least 260 px as fit.
        columns: Math.max(1, Math.floor((width + columnSpacing) / (260 + columnSpacing)))
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: root.recent
            delegate: HomeMeetingCard {
                id: card
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 260
                transform: Translate { id: cardShift }
                onClicked: root.recent.open(index)
                CardEntrance {
                    id: entrance
                    target: card
                    shift: cardShift
                    index: card.index
                    active: root.viewModel.cardEntranceActive
                }
                Component.onCompleted: entrance.begin()
            }
        }
    }

    DirurerUrur {
        Layout.fillWidth: true
        visible: root.recent.isEmpty
        padding: 16
        cornerRadius: 18

        DSEmptyState {
            objectName: "home.recentEmpty"
            width: parent.width
            systemImage: "waveform"
            title: qsTr("No meetings yet")
            message: qsTr("Record your first meeting and Velmora will generate the transcript, summary and minutes for you.")
            actionTitle: qsTr("Record your first meeting")
            actionStyle: "primary"
            action: function () { root.viewModel.record() }
        }
    }
}
