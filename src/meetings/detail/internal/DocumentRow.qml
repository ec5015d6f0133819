import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews

// One attached document: its kind's tile, name, page count or kind, the warning when no text was
// found, and the button that removes it at once.
Item {
    id: row

    required property int index
    required property string fileName
    required property string detail
    required property string notice
    required property string symbol
    required property bool isLast

    signal removeClicked()

    objectName: "meeting.documents.row"
    implicitHeight: layout.implicitHeight + 24
    Accessible.role: Accessible.ListItem
    Accessible.name: row.fileName + ", " + row.detail

    RowLayout {
        id: layout
        x: 12
        y: 12
        width: row.width - 24
        spacing: 12

        MeetingIconTile {
            Layout.alignment: Qt.AlignTop
            systemImage: row.symbol
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: row.fileName
                font: Theme.fonts.body
                color: Theme.colors.textPrimary
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                text: row.detail
                font: Theme.fonts.caption
                color: Theme.colors.textSecondary
            }
            RowLayout {
                visible: row.notice !== ""
                spacing: 4
                SymbolImage {
                    name: "exclamationmark.triangle"
                    color: Theme.colors.warning
                    size: 12
                }
                Text {
                    text: row.notice
                    font: Theme.fonts.caption
                    color: Theme.colors.warning
                }
            }
        }
        Controls.ToolButton {
            Layout.alignment: Qt.AlignTop
            objectName: "meeting.documents.remove"
            flat: true
            padding: 4
            contentItem: SymbolImage {
                name: "trash"
                color: Theme.colors.textSecondary
                size: 16
            }
            background: Item {}
            Accessible.name: qsTr("Remove document")
            Controls.ToolTip.visible: hovered
            Controls.ToolTip.text: qsTr("Remove document")
            onClicked: row.removeClicked()
        }
    }

    Rectangle {
        visible: !row.isLast
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.colors.border
    }
}
