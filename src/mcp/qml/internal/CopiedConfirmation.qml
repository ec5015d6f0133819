import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// The confirmation at the end of a copy row, fading in while it is shown and out when it goes.
RowLayout {
    id: root

    /// Whether the confirmation is shown.
    property bool shown: false

    spacing: 4
    opacity: shown ? 1 : 0
    visible: opacity > 0
    DSAnimationModifier on opacity { motion: "cardAppear" }

    SymbolImage {
        name: "checkmark.circle.fill"
        size: Theme.fonts.callout.pixelSize
        color: Theme.colors.success
    }
    Text {
        text: qsTranslate("MCP", "Copied")
        font: Theme.fonts.callout
        color: Theme.colors.success
    }
}
