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
        RowLayout {
            id: row
            required property string symbol
            required property string title
            required property bool ready
            required property string detail
            required property int index

            Layout.fillWidth: true
            spacing: 8
            objectName: "record.readiness." + index
            Accessible.role: Accessible.StaticText
            Accessible.name: title + ": " + (ready ? qsTr("Ready") : qsTr("Not ready"))
            Accessible.description: detail

            CristalStatusBadge { kind: row.ready ? "done" : "missing" }
            SymbolImage {
                name: row.symbol
                size: 18
                color: Theme.colors.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: row.title
                    font: Theme.fonts.bodyMedium
                    color: Theme.colors.textPrimary
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    text: row.detail
                    font: Theme.fonts.caption
                    color: Theme.colors.textSecondary
                    wrapMode: Text.WordWrap
                }
            }
            Text {
                text: row.ready ? qsTr("Ready") : qsTr("Missing")
                font: Theme.fonts.captionSemibold
                color: row.ready ? Theme.colors.success : Theme.colors.recordText
            }
        }
    }
}
