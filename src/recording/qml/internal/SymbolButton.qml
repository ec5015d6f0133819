import QtQuick
import Tessaro.DesignSystem

// A capsule button with a leading symbol and, optionally, its keyboard shortcut as a key cap.
CristalButtonStyle {
    id: button

    /// The leading symbol's name.
    property string symbol
    /// The shortcut printed after the title ("Ctrl+."); none when empty.
    property string keys

    kind: "glass"
    Accessible.name: text
    contentItem: Row {
        spacing: 8
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: button.symbol
            color: button.foreground
            size: 14
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: button.font
            color: button.foreground
        }
        CristalKeyCap {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.keys !== ""
            keys: button.keys
            // On the filled kinds the cap needs the button's own contrast colour.
            onTint: button.kind === "record" || button.kind === "primary"
            color: button.foreground
        }
    }
}
