import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import "internal/TextSize.js" as TextSize

// The compact summary of one meeting: its mode, title, one line of facts, where it stands (with
// its progress while it is processed) and its count of marked moments. Draws only its snapshot.
// For assistive technologies it is one element whose description is the spoken summary; the
// caller's actions are offered in a context menu.
Item {
    id: card

    /// The meeting's snapshot.
    property var content
    /// "row" (no surface of its own) or "card" (padding and an elevated surface).
    property string style: "row"
    /// The card sits on a selection highlight.
    property bool isSelected: false
    /// The card is being pressed (only the "card" style shows it).
    property bool isPressed: false
    /// Names of the extra actions, in order; choosing one emits `actionTriggered` with its index.
    property list<string> actionNames

    readonly property bool accessibilitySize: TextSize.isAccessibilitySize(Theme.textScale)
    readonly property real padding: style === "card" ? 16 : 0
    readonly property color primaryInk: Theme.colors.textPrimary
    readonly property color secondaryInk: Theme.colors.textSecondary
    readonly property color statusInk: isSelected || content.statusToken === "" ? primaryInk
                                                                              : Theme.colors[content.statusToken]

    /// The user chose the extra action at `index` of `actionNames`.
    signal actionTriggered(int index)

    implicitWidth: layout.implicitWidth + 2 * padding
    implicitHeight: layout.implicitHeight + 2 * padding

    Accessible.role: Accessible.Button
    Accessible.name: content.title
    Accessible.description: content.accessibilitySummary + ". " + qsTr("Opens the meeting")
    Accessible.selected: isSelected

    MeetingCardBackground {
        anchors.fill: parent
        style: card.style
        isPressed: card.isPressed
    }

    GridLayout {
        id: layout
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        columns: card.accessibilitySize ? 1 : 2
        columnSpacing: 12
        rowSpacing: 8

        SymbolImage {
            objectName: "meetings.card.mode"
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            Layout.minimumWidth: 24 * Theme.textScale
            Layout.topMargin: card.accessibilitySize ? 0 : 2
            name: card.content.modeSymbol
            size: Theme.fonts.body.pixelSize
            color: card.isSelected ? card.primaryInk : card.secondaryInk
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                objectName: "meetings.card.title"
                Layout.fillWidth: true
                text: card.content.title
                textFormat: Text.PlainText
                font: Theme.fonts.headline
                color: card.primaryInk
                wrapMode: Text.Wrap
                maximumLineCount: card.accessibilitySize ? 3 : 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "meetings.card.meta"
                Layout.fillWidth: true
                visible: !card.accessibilitySize
                text: card.content.metaText
                textFormat: Text.PlainText
                font: Theme.fonts.subheadline
                color: card.secondaryInk
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Repeater {
                model: card.accessibilitySize ? card.content.metaParts : []
                Text {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    textFormat: Text.PlainText
                    font: Theme.fonts.subheadline
                    color: card.secondaryInk
                    wrapMode: Text.Wrap
                }
            }
            GridLayout {
                objectName: "meetings.card.statusRow"
                visible: card.content.hasStatus || card.content.markerCount > 0
                columns: card.accessibilitySize ? 1 : 2
                columnSpacing: 12
                rowSpacing: 4

                RowLayout {
                    objectName: "meetings.card.status"
                    visible: card.content.hasStatus
                    spacing: 4

                    SymbolImage {
                        visible: !card.content.hasProgress
                        name: card.content.statusSymbol
                        size: Theme.fonts.subheadline.pixelSize
                        color: card.statusInk
                    }
                    ProcessingProgressRing {
                        visible: card.content.hasProgress
                        fraction: card.content.displayedFraction
                        isSelected: card.isSelected
                        size: 16 * Theme.textScale
                    }
                    Text {
                        text: card.content.statusText
                        font: Theme.fonts.subheadline
                        color: card.statusInk
                    }
                    Text {
                        objectName: "meetings.row.percent"
                        visible: card.content.hasProgress
                        text: "· " + card.content.percentText
                        font.family: Theme.fonts.captionMonospacedDigits.family
                        font.pixelSize: Theme.fonts.subheadline.pixelSize
                        color: card.statusInk
                    }
                }
                RowLayout {
                    objectName: "meetings.card.moments"
                    visible: card.content.markerCount > 0
                    spacing: 4

                    BrassTab {}
                    Text {
                        text: card.content.momentsText
                        font: Theme.fonts.subheadline
                        color: card.secondaryInk
                    }
                }
            }
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: card.actionNames.length > 0
        onTapped: actionMenu.popup()
    }

    DSMenu {
        id: actionMenu
        Repeater {
            model: card.actionNames
            DSMenuItem {
                required property string modelData
                required property int index
                text: modelData
                onTriggered: card.actionTriggered(index)
            }
        }
    }
}
