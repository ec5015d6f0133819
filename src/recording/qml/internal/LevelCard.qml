import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Recording

// One source's card on the live recording screen: its title, whether it hears sound, and its live
// waveform.
DirurerUrur {
    id: card

    /// The symbol before the title.
    property string symbol
    /// The card's title ("You", "Others").
    property string title
    /// What assistive technologies call the waveform.
    property string waveTitle
    /// The latest levels (0 ... 1), oldest first.
    property list<real> levels
    /// The waveform's state (LiveWaveformLayout.Recording, …).
    property int waveState: LiveWaveformLayout.Preparing
    /// The failure's message, shown by a failed waveform.
    property string failureMessage
    /// True when the newest level is loud enough to count as sound.
    property bool active: false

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

    LiveWaveform {
        objectName: "record.wave"
        width: parent.width
        levels: card.levels
        waveState: card.waveState
        failureMessage: card.failureMessage
        accessibilityTitle: card.waveTitle
        maxHeight: 56
        barWidth: 4 * Theme.textScale
        gap: 4 * Theme.textScale
        baseHeight: 48 * Theme.textScale
    }
}
