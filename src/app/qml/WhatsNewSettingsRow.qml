import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// The About pane's last row: asks for the release notes of the running version. The whole
// row responds to clicks, also the empty space before the chevron.
T.AbstractButton {
    id: row

    objectName: "settings.about.whatsNew"
    implicitWidth: line.implicitWidth
    implicitHeight: Math.max(line.implicitHeight, 28)
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("What's new in this version")

    contentItem: RowLayout {
        id: line
        spacing: 10
        SymbolImage {
            name: "sparkles"
            color: Theme.colors.accent
            size: 16
        }
        Text {
            text: qsTr("What's new in this version")
            color: Theme.colors.textPrimary
            font: Theme.fonts.body
        }
        Item { Layout.fillWidth: true }
        SymbolImage {
            name: "chevron.right"
            color: Theme.colors.textSecondary
            size: 14
        }
    }

    background: Rectangle {
        radius: 10
        color: Theme.colors.accent
        opacity: row.down ? 0.14 : row.hovered ? 0.08 : 0
    }
}
