import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Recording

// What the chosen kind of recording needs, one row per requirement with its state and detail.
ColumnLayout {
    id: root

    /// The requirements, as the record screen's view model lists them.
    required property ReadinessListModel readiness

    spacing: 12

    Repeater {
        model: root.readiness
        // Anchored rather than laid out: a row layout kept its badge and state where an earlier,
        // taller wrap of the detail had centred them after the window was resized.
        Item {
            id: row
            required property string symbol
            required property string title
            required property bool ready
            required property string detail
            required property int index

            Layout.fillWidth: true
            implicitHeight: Math.max(texts.implicitHeight, badge.implicitHeight)
            objectName: "record.readiness." + index
            Accessible.role: Accessible.StaticText
            Accessible.name: title + ": " + (ready ? qsTr("Ready") : qsTr("Not ready"))
            Accessible.description: detail

            CristalStatusBadge {
                id: badge
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                kind: row.ready ? "done" : "missing"
            }
            SymbolImage {
                id: symbolImage
                anchors.left: badge.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                name: row.symbol
                size: 18
                color: Theme.colors.accent
            }
            Column {
                id: texts
                anchors.left: symbolImage.right
                anchors.leftMargin: 8
                anchors.right: state.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    width: parent.width
                    text: row.title
                    font: Theme.fonts.bodyMedium
                    color: Theme.colors.textPrimary
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: row.detail
                    font: Theme.fonts.caption
                    color: Theme.colors.textSecondary
                    wrapMode: Text.WordWrap
                }
            }
            Text {
                id: state
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.ready ? qsTr("Ready") : qsTr("Missing")
                font: Theme.fonts.captionSemibold
                color: row.ready ? Theme.colors.success : Theme.colors.recordText
            }
        }
    }
}
