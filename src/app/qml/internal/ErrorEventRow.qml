import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// One logged failure: its stage and time, then what went wrong, on a wash of the warning colour.
Item {
    id: row

    required property string stageLabel
    required property string message
    required property string occurredAtText

    objectName: "diagnostics.event"
    implicitHeight: lines.implicitHeight + 24
    Accessible.role: Accessible.StaticText
    Accessible.name: stageLabel + ", " + occurredAtText + ". " + message

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.colors.warning
        opacity: 0.08
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(Theme.colors.warning.r, Theme.colors.warning.g, Theme.colors.warning.b, 0.2)
    }

    ColumnLayout {
        id: lines
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            SymbolImage {
                name: "exclamationmark.triangle"
                color: Theme.colors.warning
                size: 16
            }
            Text {
                Layout.fillWidth: true
                text: row.stageLabel
                color: Theme.colors.textPrimary
                font: Theme.fonts.headline
                elide: Text.ElideRight
            }
            Text {
                text: row.occurredAtText
                color: Theme.colors.textSecondary
                font: Theme.fonts.captionMonospacedDigits
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            text: row.message
            color: Theme.colors.textSecondary
            font: Theme.fonts.callout
            wrapMode: Text.WordWrap
        }
    }
}
