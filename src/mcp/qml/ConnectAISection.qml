import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.MCP
import "internal"

// The "Connect AI" card of the settings: the switch that lets AI assistants on this computer read
// the meetings through the MCP server, the buttons that copy a client's configuration, the guide
// and the privacy note. The server never runs inside this window: the client starts it.
SettingsCard {
    id: root

    /// The access choice and the copy verbs, built by the application over its settings.
    required property ConnectAISectionModel viewModel

    objectName: "settings.connectAI"
    title: qsTranslate("MCP", "Connect AI")

    // A click flips the switch itself; the stored choice is written and the switch bound to it again.
    CristalRowToggleStyle {
        objectName: "settings.mcp.access"
        text: qsTranslate("MCP", "Allow AI assistants to read my meetings")
        checked: root.viewModel.accessEnabled
        onToggled: {
            root.viewModel.setAccessEnabled(checked)
            checked = Qt.binding(() => root.viewModel.accessEnabled)
        }
    }

    Text {
        objectName: "settings.mcp.description"
        Layout.fillWidth: true
        text: qsTranslate("MCP", "AI assistants such as Claude Desktop or Claude Code can list, read and search your meetings and their tasks. They cannot change or delete anything.")
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }

    RowLayout {
        objectName: "settings.mcp.copyClaudeDesktop"
        visible: root.viewModel.canCopy
        Layout.fillWidth: true
        spacing: 12
        CopyButton {
            objectName: "settings.mcp.copyClaudeDesktop.button"
            symbol: "doc.on.doc"
            text: qsTranslate("MCP", "Copy configuration for Claude Desktop")
            onClicked: root.viewModel.copyClaudeDesktop()
        }
        Item { Layout.fillWidth: true }
        CopiedConfirmation {
            objectName: "settings.mcp.copiedClaudeDesktop"
            shown: root.viewModel.copied === "claudeDesktop"
        }
    }

    RowLayout {
        objectName: "settings.mcp.copyClaudeCode"
        visible: root.viewModel.canCopy
        Layout.fillWidth: true
        spacing: 12
        CopyButton {
            objectName: "settings.mcp.copyClaudeCode.button"
            symbol: "terminal"
            text: qsTranslate("MCP", "Copy command for Claude Code")
            onClicked: root.viewModel.copyClaudeCode()
        }
        Item { Layout.fillWidth: true }
        CopiedConfirmation {
            objectName: "settings.mcp.copiedClaudeCode"
            shown: root.viewModel.copied === "claudeCode"
        }
    }

    T.AbstractButton {
        id: guide
        objectName: "settings.mcp.guide"
        Layout.fillWidth: true
        implicitHeight: guideRow.implicitHeight
        Accessible.role: Accessible.Link
        Accessible.name: guideLabel.text
        onClicked: root.viewModel.openGuide()

        RowLayout {
            id: guideRow
            anchors.fill: parent
            spacing: 6
            SymbolImage {
                name: "book"
                size: Theme.fonts.body.pixelSize
                color: Theme.colors.accentText
            }
            Text {
                id: guideLabel
                text: qsTranslate("MCP", "How to connect an AI assistant")
                font: Theme.fonts.body
                color: Theme.colors.accentText
            }
            Item { Layout.fillWidth: true }
            SymbolImage {
                name: "arrow.up.forward.app"
                size: Theme.fonts.caption.pixelSize
                color: Theme.colors.textSecondary
            }
        }
    }

    RowLayout {
        objectName: "settings.mcp.privacy"
        Layout.fillWidth: true
        spacing: 6
        SymbolImage {
            Layout.alignment: Qt.AlignTop
            name: "lock.shield"
            size: Theme.fonts.caption.pixelSize
            color: Theme.colors.done
        }
        Text {
            Layout.fillWidth: true
            text: qsTranslate("MCP", "Read-only, and only for assistants started on this computer while access is on. An assistant may send what it reads to its own service.")
            font: Theme.fonts.caption
            // What the user most needs to read on the card: in the primary colour, clear on any window.
            color: Theme.colors.textPrimary
            wrapMode: Text.Wrap
        }
    }
}
