import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// "Related meetings": the other meetings about the same subjects, best first; each row opens its
// meeting. Absent when none of them is still stored.
ColumnLayout {
    id: section

    /// The related meetings of the meeting on screen.
    required property RelatedMeetingsModel related

    objectName: "meeting.related"
    visible: related.hasRelated
    spacing: 12

    RowLayout {
        spacing: 6
        SymbolImage {
            name: "link"
            size: Theme.fonts.headline.pixelSize
            color: Theme.colors.textPrimary
        }
        Text {
            text: qsTr("Related meetings")
            font: Theme.fonts.headline
            color: Theme.colors.textPrimary
            Accessible.role: Accessible.Heading
        }
    }

    Repeater {
        model: section.related

        delegate: Item {
            id: row

            required property string meetingId
            required property string title
            required property string dateText
            required property string sharedTopicsText

            objectName: "meeting.related.row"
            Layout.fillWidth: true
            implicitHeight: content.implicitHeight
            Accessible.role: Accessible.Link
            Accessible.name: title + ", " + dateText
            Accessible.description: qsTr("Open this meeting")
            Controls.ToolTip.visible: hover.hovered
            Controls.ToolTip.delay: 600
            Controls.ToolTip.text: qsTr("Open this meeting")

            RowLayout {
                id: content
                width: row.width
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        Layout.fillWidth: true
                        text: row.title
                        textFormat: Text.PlainText
                        font: Theme.fonts.bodyMedium
                        color: Theme.colors.textPrimary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        text: row.dateText
                        font: Theme.fonts.caption
                        color: Theme.colors.textSecondary
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: row.sharedTopicsText !== ""
                        text: row.sharedTopicsText
                        textFormat: Text.PlainText
                        font: Theme.fonts.caption
                        color: Theme.colors.textSecondary
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                    }
                }
                SymbolImage {
                    name: "chevron.right"
                    size: Theme.fonts.caption.pixelSize
                    color: Theme.colors.textSecondary
                }
            }
            HoverHandler {
                id: hover
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: section.related.open(row.meetingId)
            }
        }
    }
}
