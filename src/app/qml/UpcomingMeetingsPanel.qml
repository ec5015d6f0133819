import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.App
import "internal"

// The calendar's meetings of today and the coming days, or the notice that leads to calendar access.
ColumnLayout {
    id: root

    required property UpcomingMeetingsViewModel viewModel
    /// Whether today's rows made now play their entrance.
    property bool cardEntranceActive: false

    readonly property bool showsEvents: viewModel.form === UpcomingMeetingsViewModel.Events

    spacing: 12

    component EventRow: HomeEventRow {
        required property UpcomingEventListModel list
        Layout.fillWidth: true
        onRecord: list.record(index)
    }

    // Events form

    CristalEyebrow {
        visible: root.showsEvents
        title: qsTr("Today")
    }

    DirurerUrur {
        Layout.fillWidth: true
        visible: root.showsEvents && !root.viewModel.hasToday
        padding: 16
        cornerRadius: 18

        Row {
            spacing: 8
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "calendar"
                size: 16
                color: Theme.colors.textSecondary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("No meetings today.")
                font: Theme.fonts.body
                color: Theme.colors.textSecondary
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: root.showsEvents && root.viewModel.hasToday
        spacing: 8

        Repeater {
            model: root.viewModel.today
            delegate: EventRow {
                id: todayRow
                list: root.viewModel.today
                transform: Translate { id: todayShift }
                CardEntrance {
                    id: entrance
                    target: todayRow
                    shift: todayShift
                    index: todayRow.index
                    active: root.cardEntranceActive
                }
                Component.onCompleted: entrance.begin()
            }
        }
    }

    CristalEyebrow {
        Layout.topMargin: 8
        visible: root.showsEvents && root.viewModel.hasLaterDays
        title: qsTr("Upcoming days")
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: root.showsEvents && root.viewModel.hasLaterDays
        spacing: 8

        Repeater {
            model: root.viewModel.laterDays
            delegate: ColumnLayout {
                id: laterRow
                required property int index
                required property string dayTitle
                required property bool firstOfDay
                required property var model

                Layout.fillWidth: true
                spacing: 8

                Text {
                    Layout.topMargin: laterRow.firstOfDay && laterRow.index > 0 ? 4 : 0
                    visible: laterRow.firstOfDay
                    text: laterRow.dayTitle
                    font: Theme.fonts.subheadlineSemibold
                    color: Theme.colors.textSecondary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                EventRow {
                    list: root.viewModel.laterDays
                    index: laterRow.index
                    title: laterRow.model.title
                    timeText: laterRow.model.timeText
                    calendarName: laterRow.model.calendarName
                    calendarColor: laterRow.model.calendarColor
                    hasCalendarColor: laterRow.model.hasCalendarColor
                    platform: laterRow.model.platform
                    attendeesText: laterRow.model.attendeesText
                    inProgress: laterRow.model.inProgress
                    recordProminent: laterRow.model.recordProminent
                    canRecord: laterRow.model.canRecord
                }
            }
        }
    }

    // Notice forms

    CristalEyebrow {
        visible: !root.showsEvents
        title: qsTr("Upcoming meetings")
    }

    DirurerUrur {
        Layout.fillWidth: true
        visible: !root.showsEvents
        padding: 16
        cornerRadius: 18

        DSEmptyState {
            objectName: "home.calendarNotice"
            width: parent.width
            systemImage: "calendar"
            title: root.viewModel.noticeTitle
            message: root.viewModel.noticeMessage
            actionTitle: root.viewModel.noticeActionTitle
            actionStyle: "secondary"
            action: function () {
                if (root.viewModel.form === UpcomingMeetingsViewModel.Connect)
                    folderChooser.open()
                else
                    root.viewModel.openSettings()
            }
        }
    }

    FolderDialog {
        id: folderChooser
        objectName: "home.calendarFolderDialog"
        title: qsTr("Choose the folder of your calendar files")
        onAccepted: root.viewModel.chooseFolder(selectedFolder)
    }
}
