import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.App

// The home section: greeting, record card, calendar and recent meetings on the window's background.
Flickable {
    id: root

    required property HomeViewModel viewModel

    objectName: "home"
    contentWidth: width
    contentHeight: page.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Accessible.name: qsTr("Home")

    Controls.ScrollBar.vertical: Controls.ScrollBar {}

    ColumnLayout {
        id: page
        x: 24
        y: 24
        width: root.width - 48
        spacing: 24

        HomeGreeting {
            Layout.fillWidth: true
            viewModel: root.viewModel
        }

        CristalColumns {
            Layout.fillWidth: true
            minimumWidth: 760
            leadingWidth: 340
            spacing: 16

            leading: HomeRecordCard {
                Layout.fillWidth: true
                viewModel: root.viewModel
            }
            trailing: [
                IntelligenceBanner {
                    Layout.fillWidth: true
                    viewModel: root.viewModel.intelligence
                },
                ImminentMeetingCard {
                    Layout.fillWidth: true
                    viewModel: root.viewModel.imminent
                },
                UpcomingMeetingsPanel {
                    Layout.fillWidth: true
                    viewModel: root.viewModel.upcoming
                    cardEntranceActive: root.viewModel.cardEntranceActive
                }
            ]
        }

        RecentMeetings {
            Layout.fillWidth: true
            Layout.bottomMargin: 24
            viewModel: root.viewModel
        }
    }

    Component.onCompleted: viewModel.appear()
}
