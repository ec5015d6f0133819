import QtQuick
import Tessaro.DesignSystem

// A small round status mark: "done" (green check), "missing" (red cross), "pending" (amber question
// mark) or "info" (amber sparkles). Decoration only.
Rectangle {
    id: root

    /// "done", "missing", "pending" or "info".
    property string kind: "done"

    implicitWidth: 20
    implicitHeight: 20
    width: implicitWidth
    height: implicitHeight
    radius: width / 2
    // The amber of pending and info is the same in every appearance.
    color: kind === "done" ? Theme.colors.done : kind === "missing" ? Theme.colors.recordRed : "#C98612"
    Accessible.ignored: true

    SymbolImage {
        anchors.centerIn: parent
        size: 11
        color: "white"
        name: root.kind === "done" ? "checkmark" : root.kind === "missing" ? "xmark"
            : root.kind === "pending" ? "questionmark" : "sparkles"
    }
}
