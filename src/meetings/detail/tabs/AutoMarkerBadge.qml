import QtQuick
import Tessaro.DesignSystem

// Marks a moment the automatic keyword marking placed ("Auto").
Row {
    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Detected automatically")

    SymbolImage {
        anchors.verticalCenter: parent.verticalCenter
        name: "text.magnifyingglass"
        color: Theme.colors.textSecondary
        size: Theme.fonts.captionSemibold.pixelSize
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Auto")
        font: Theme.fonts.captionSemibold
        color: Theme.colors.textSecondary
        Accessible.ignored: true
    }
}
