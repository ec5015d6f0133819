import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// One calendar event of the home screen: the calendar's colour, title, time, calendar, platform and
// attendees, and a record button that stands out while the meeting runs or is about to start.
Item {
    id: root

    required property int index
    required property string title
    required property string timeText
    required property string calendarName
    required property color calendarColor
    required property bool hasCalendarColor
    required property string platform
    required property string attendeesText
    required property bool inProgress
    required property bool recordProminent
    required property bool canRecord

    /// The user asked to record this event.
    signal record()

    readonly property string details: [calendarName, platform, attendeesText].filter(part => part !== "").join(" · ")

    implicitHeight: row.implicitHeight + 24
    Accessible.role: Accessible.ListItem
    Accessible.name: title + ", " + timeText

    DSElevationModifier {
        anchors.fill: parent
        level: "card"
        cornerRadius: 12
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 4
            radius: 2
            color: root.hasCalendarColor ? root.calendarColor : Theme.colors.border
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    text: root.title
                    font: Theme.fonts.bodyMedium
                    color: Theme.colors.textPrimary
                    elide: Text.ElideRight
                }
                Tag {
                    visible: root.inProgress
                    text: qsTr("In progress")
                    color: Theme.colors.recordText
                }
            }
            Text {
                text: root.timeText
                font: Theme.fonts.captionMonospacedDigits
                color: Theme.colors.textSecondary
            }
            Text {
                Layout.fillWidth: true
                visible: root.details !== ""
                text: root.details
                font: Theme.fonts.caption
                color: Theme.colors.textSecondary
                elide: Text.ElideRight
            }
        }

        CristalCapsuleButtonStyle {
            id: prominentRecord
            visible: root.canRecord && root.recordProminent
            objectName: "home.event.record"
            text: qsTr("Record")
            fill: Theme.colors.recordRed
            foreground: Theme.colors.onRecordRed
            leftPadding: 14
            rightPadding: 14
            topPadding: 6
            bottomPadding: 6
            onClicked: root.record()
        }

        T.AbstractButton {
            id: quietRecord
            visible: root.canRecord && !root.recordProminent
            objectName: "home.event.record"
            implicitWidth: 30
            implicitHeight: 30
            Accessible.name: qsTr("Record")
            onClicked: root.record()

            background: Rectangle {
                radius: width / 2
                color: Theme.colors.recordRed
                opacity: quietRecord.down ? 0.2 : quietRecord.hovered ? 0.14 : 0.08
            }
            contentItem: Item {
                SymbolImage {
                    anchors.centerIn: parent
                    name: "record.circle"
                    size: 16
                    color: Theme.colors.recordText
                }
            }
        }
    }
}
