import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaro.DesignSystem

// The card of one group of marked moments: the kind's symbol, the times, the title and, when the
// moment was explained, what was said and why it matters. When playable the card is a button that
// plays from the group's first moment.
T.AbstractButton {
    id: card

    /// The kind's title ("Question"), read for its symbol.
    property string kindTitle
    property string symbol
    property color tint: Theme.colors.textSecondary
    /// The times of the group's moments, joined with " · ".
    property string times
    property string title
    /// What was said; "" leaves the explanation out.
    property string said
    /// Why it matters; "" for none.
    property string why
    property bool isPlayable: false
    /// The smaller form of the moments list.
    property bool compact: false

    readonly property real inset: compact ? 12 : 16

    implicitHeight: content.implicitHeight + 2 * inset
    enabled: isPlayable
    hoverEnabled: isPlayable
    focusPolicy: isPlayable ? Qt.StrongFocus : Qt.NoFocus
    objectName: "meeting.focus.moment"
    Accessible.role: isPlayable ? Accessible.Button : Accessible.StaticText
    Accessible.name: [kindTitle, times, title, said, why].filter(part => part !== "").join(", ")
    Accessible.description: isPlayable ? qsTr("Play from this moment") : ""
    ToolTip.visible: isPlayable && hovered
    ToolTip.text: qsTr("Play from this moment")
    ToolTip.delay: 600

    background: CristalGlassModifier { cornerRadius: 14 }

    Row {
        id: content
        x: card.inset
        y: card.inset
        width: card.width - 2 * card.inset
        spacing: 12

        SymbolImage {
            id: kindSymbol
            name: card.symbol
            color: card.tint
            size: Theme.fonts.body.pixelSize
        }
        Column {
            width: content.width - kindSymbol.width - 12 - (play.visible ? play.width + 20 : 0)
            spacing: 4

            Text {
                width: parent.width
                text: card.times
                wrapMode: Text.Wrap
                font: card.compact ? Theme.fonts.captionMonospacedDigits : Theme.fonts.titleMonospacedDigits
                color: Theme.colors.textSecondary
            }
            Text {
                width: parent.width
                text: card.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: card.compact ? Theme.fonts.bodyMedium : Theme.fonts.title3Medium
                color: Theme.colors.textPrimary
            }
            Text {
                width: parent.width
                visible: card.said !== ""
                text: card.said
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.fonts.body
                color: Theme.colors.textPrimary
            }
            Row {
                visible: card.said !== "" && card.why !== ""
                width: parent.width
                spacing: 4
                SymbolImage {
                    name: "lightbulb"
                    color: Theme.colors.textSecondary
                    size: Theme.fonts.callout.pixelSize
                }
                Text {
                    width: parent.width - Theme.fonts.callout.pixelSize - 4
                    text: card.why
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.fonts.callout
                    color: Theme.colors.textSecondary
                }
            }
        }
    }
    SymbolImage {
        id: play
        anchors.right: parent.right
        anchors.rightMargin: card.inset
        anchors.verticalCenter: parent.verticalCenter
        visible: card.isPlayable
        name: "play.circle"
        color: Theme.colors.accent
        size: Theme.fonts.title3.pixelSize * 1.3
        Accessible.ignored: true
    }
}
