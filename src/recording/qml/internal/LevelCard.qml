import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// One source's card on the live recording screen: its title, whether it hears sound, and the
// latest levels as a row of bars growing from the centre line, newest at the right.
DirurerUrur {
    id: card

    /// The symbol before the title.
    property string symbol
    /// The card's title ("You", "Others").
    property string title
    /// What assistive technologies call the waveform.
    property string waveTitle
    /// The latest levels (0 ... 1), oldest first.
    property var levels: []
    /// True when the newest level is loud enough to count as sound.
    property bool active: false
    /// Greys the bars while no time is counted.
    property bool dimmed: false

    padding: 12
    cornerRadius: 18

    RowLayout {
        width: parent.width
        spacing: 8

        SymbolImage {
            name: card.symbol
            color: Theme.colors.ultramarine
            size: 16
        }
        Text {
            text: card.title
            font: Theme.fonts.headline
            color: Theme.colors.textPrimary
        }
        Item { Layout.fillWidth: true }
        Row {
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: activity.text

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 7
                height: 7
                radius: 3.5
                color: card.active ? Theme.colors.done : Theme.colors.muted
                opacity: card.active ? 1 : 0.5
            }
            Text {
                id: activity
                text: card.active ? qsTr("Audio detected") : qsTr("No audio")
                font: Theme.fonts.captionSemibold
                color: card.active ? Theme.colors.done : Theme.colors.textSecondary
            }
        }
    }

    Item {
        objectName: "record.wave"
        width: parent.width
        height: 56
        clip: true
        Accessible.role: Accessible.Grouping
        Accessible.name: card.waveTitle

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Repeater {
                model: card.levels
                Rectangle {
                    required property real modelData
                    anchors.verticalCenter: parent.verticalCenter
                    width: 4
                    height: Math.max(4, Math.min(1, modelData) * 48)
                    radius: 2
                    color: card.dimmed ? Theme.colors.muted : Theme.colors.ultramarine
                    opacity: card.dimmed ? 0.5 : 0.85
                }
            }
        }
    }
}
