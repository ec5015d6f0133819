import QtQuick
import Tessaro.DesignSystem

// A marked moment in the strip under the timeline: the kind's symbol, title and time, in the
// kind's colour; decoration, not a button.
Item {
    id: chip

    /// The kind's symbol name.
    property string symbol
    /// The kind's translated title.
    property string title
    /// The moment as a clock ("01:05").
    property string offsetText
    /// The kind's colour.
    property color tint: Theme.colors.textSecondary

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 10
    Accessible.role: Accessible.StaticText
    Accessible.name: title + " " + offsetText

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.tint
        opacity: 0.14
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, 0.4)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.symbol
            color: chip.tint
            size: 13
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.title
            font: Theme.fonts.captionSemibold
            color: Theme.colors.textPrimary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.offsetText
            font: Theme.fonts.captionMonospacedDigits
            color: Theme.colors.textSecondary
        }
    }
}
