import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import "internal"

// The About pane's last row: asks for the release notes of the running version. The whole
// row responds to clicks, also the empty space before the chevron.
T.AbstractButton {
    id: row

    ShellColors { id: colors }

    objectName: "settings.about.whatsNew"
    implicitWidth: line.implicitWidth
    implicitHeight: Math.max(line.implicitHeight, 28)
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("What's new in this version")

    contentItem: RowLayout {
        id: line
        spacing: 8
        SymbolGlyph { symbol: "sparkles"; color: colors.textPrimary; font.pixelSize: 14 }
        Text {
            text: qsTr("What's new in this version")
            color: colors.textPrimary
            font.family: colors.bodyFamily
            font.pixelSize: 14
        }
        Item { Layout.fillWidth: true }
        SymbolGlyph { symbol: "chevron.right"; color: colors.textSecondary; font.pixelSize: 16 }
    }

    background: Rectangle {
        radius: 8
        color: row.hovered ? Qt.rgba(colors.accent.r, colors.accent.g, colors.accent.b, 0.06) : "transparent"
    }
}
