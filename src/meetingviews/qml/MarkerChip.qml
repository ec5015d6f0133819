import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem
import "internal"
import "internal/TextSize.js" as TextSize

// A marked moment: the kind's symbol and title, its time and its note, beside a brass bar. With a
// play action it plays the meeting from the moment; when the audio is on another device it stays
// visible but does not react. The caller's actions are offered in a context menu.
T.AbstractButton {
    id: chip

    /// The kind's translated title ("Task").
    property string kindTitle
    /// The kind's symbol name.
    property string symbol
    /// The moment's offset as a clock ("01:23").
    property string timeText
    /// The moment's note; no note line when empty.
    property string note
    /// Colour of the kind's symbol.
    property color tint: Theme.colors.textSecondary
    /// The moment is the current one: drawn highlighted and announced as selected.
    property bool isActive: false
    /// The moment can be played on this computer.
    property bool isPlayable: true
    /// Whether the chip is a button that plays from the moment (`played` is emitted).
    property bool hasPlayAction: false
    /// Names of the extra actions, in order; choosing one emits `actionTriggered` with its index.
    property list<string> actionNames

    /// What assistive technologies read as the chip's name: "Task, 01:23".
    readonly property string accessibleLabel: kindTitle + ", " + timeText
    /// What the chip's hint says, or "" without a play action.
    readonly property string hint: !hasPlayAction ? ""
                                 : isPlayable ? qsTr("Play from this moment") : qsTr("Recorded on another device")
    readonly property bool accessibilitySize: TextSize.isAccessibilitySize(Theme.textScale)

    /// The user chose to play from the moment.
    signal played()
    /// The user chose the extra action at `index` of `actionNames`.
    signal actionTriggered(int index)

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight
    enabled: !hasPlayAction || isPlayable
    hoverEnabled: hasPlayAction && isPlayable
    focusPolicy: hasPlayAction ? Qt.StrongFocus : Qt.NoFocus

    Accessible.role: hasPlayAction ? Accessible.Button : Accessible.StaticText
    Accessible.name: accessibleLabel
    Accessible.description: note !== "" && hint !== "" ? note + ". " + hint : (note !== "" ? note : hint)
    Accessible.selected: hasPlayAction && isActive
    Accessible.selectable: hasPlayAction
    Accessible.onPressAction: if (hasPlayAction && isPlayable) chip.played()

    onClicked: if (hasPlayAction && isPlayable) chip.played()
    Keys.onMenuPressed: actionMenu.popup()

    background: Rectangle {
        objectName: "meeting.markerChip.fill"
        radius: 8
        color: chip.isActive || (chip.hasPlayAction && chip.pressed) ? Theme.colors.selected : Theme.colors.surface
    }

    contentItem: Item {}

    Row {
        id: content
        spacing: 8
        height: Math.max(column.implicitHeight, 0)

        MarkerBar {
            height: parent.height
        }

        Column {
            id: column
            topPadding: 8
            bottomPadding: 8
            rightPadding: 12
            spacing: 4

            Row {
                objectName: "meeting.markerChip.header"
                visible: !chip.accessibilitySize
                spacing: 4

                DSCompactLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.kindTitle
                    symbol: chip.symbol
                    iconColor: chip.tint
                    font: Theme.fonts.captionSemibold
                    color: Theme.colors.textPrimary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "·"
                    color: Theme.colors.textSecondary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.timeText
                    font: Theme.fonts.captionMonospacedDigits
                    color: Theme.colors.textSecondary
                }
            }
            DSCompactLabel {
                visible: chip.accessibilitySize
                text: chip.kindTitle
                symbol: chip.symbol
                iconColor: chip.tint
                wraps: true
                font: Theme.fonts.captionSemibold
                color: Theme.colors.textPrimary
            }
            Text {
                visible: chip.accessibilitySize
                text: chip.timeText
                font: Theme.fonts.captionMonospacedDigits
                color: Theme.colors.textSecondary
            }
            Text {
                objectName: "meeting.markerChip.note"
                visible: chip.note !== ""
                width: chip.accessibilitySize ? Math.min(implicitWidth, 320) : implicitWidth
                text: chip.note
                font: Theme.fonts.caption
                color: Theme.colors.textSecondary
                maximumLineCount: chip.accessibilitySize ? 1000 : 1
                wrapMode: chip.accessibilitySize ? Text.Wrap : Text.NoWrap
                elide: chip.accessibilitySize ? Text.ElideNone : Text.ElideRight
            }
        }
    }

    // Over the bar, so the outline runs round the whole chip; pressing changes only the fill.
    Rectangle {
        objectName: "meeting.markerChip.outline"
        anchors.fill: parent
        z: 1
        radius: 8
        color: "transparent"
        border.width: chip.isActive ? 1.5 : 1
        border.color: chip.isActive ? Theme.colors.accent : Theme.colors.border
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: chip.actionNames.length > 0
        onTapped: actionMenu.popup()
    }

    DSMenu {
        id: actionMenu
        Repeater {
            model: chip.actionNames
            DSMenuItem {
                required property string modelData
                required property int index
                text: modelData
                onTriggered: chip.actionTriggered(index)
            }
        }
    }
}
