import QtQuick
import QtQuick.Controls
import Tessaro.DesignSystem
import Tessaro.Meetings

// What a reader should act on or remember: decisions, pending tasks, open questions, key ideas,
// things to apply, resources and marked moments, each section a header over its cards.
Item {
    id: pane

    required property KeyPointsPaneModel keyPoints
    /// Whether marked moments play the recording (the audio is on this computer).
    property bool isPlayable: false

    /// The user chose to play the recording from `seconds`.
    signal played(double seconds)

    // The colours of the sections and of the kinds of moments.
    readonly property var tints: Theme.dark
        ? { "important": "#FFA94D", "task": "#6CB4FF", "decision": "#5FD07E", "question": "#D08CF0",
            "followUp": "#4FC3CF", "indigo": "#A5A6F6", "note": Theme.colors.textSecondary }
        : { "important": "#9B4800", "task": "#0A5DBF", "decision": "#1B6E36", "question": "#863DB2",
            "followUp": "#0B6B73", "indigo": "#4B4FC4", "note": Theme.colors.textSecondary }

    DSEmptyState {
        anchors.fill: parent
        objectName: "meeting.focus.empty"
        visible: pane.keyPoints.isEmpty
        systemImage: "scope"
        title: qsTr("Nothing to focus on yet")
        message: qsTr("Decisions, pending tasks, open questions, key ideas and important moments appear here.")
    }

    ListView {
        id: list
        anchors.fill: parent
        objectName: "meeting.focus"
        visible: !pane.keyPoints.isEmpty
        model: pane.keyPoints
        clip: true
        topMargin: 24
        bottomMargin: 24
        leftMargin: 24
        rightMargin: 24
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

        delegate: Item {
            id: row

            required property int index
            required property string rowType
            required property string title
            required property string subtitle
            required property bool hasSubtitle
            required property string symbol
            required property string kindTitle
            required property string times
            required property string said
            required property string why
            required property double offsetSeconds
            required property string tint

            // Sections stand 24 apart, the cards of one section 12.
            readonly property real gap: index === 0 ? 0 : rowType === "header" ? 24 : 12

            width: list.width - 48
            height: shown.height + gap

            Loader {
                id: shown
                y: row.gap
                width: row.width
                sourceComponent: row.rowType === "header" ? header : row.rowType === "notice" ? notice
                               : row.rowType === "moment" ? moment : card
            }

            Component {
                id: header
                Item {
                    height: headerRow.implicitHeight
                    Row {
                        id: headerRow
                        spacing: 8
                        Accessible.role: Accessible.Heading
                        Accessible.name: row.title
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            name: row.symbol
                            color: pane.tints[row.tint]
                            size: Theme.fonts.title2Semibold.pixelSize
                        }
                        Text {
                            text: row.title
                            font: Theme.fonts.title2Semibold
                            color: Theme.colors.textPrimary
                            Accessible.ignored: true
                        }
                    }
                }
            }
            Component {
                id: notice
                Item {
                    height: noticeText.implicitHeight
                    Text {
                        id: noticeText
                        width: row.width
                        text: row.title
                        wrapMode: Text.Wrap
                        font: Theme.fonts.callout
                        color: Theme.colors.textSecondary
                    }
                }
            }
            Component {
                id: card
                Item {
                    height: cardColumn.implicitHeight + 32
                    Accessible.role: Accessible.StaticText
                    Accessible.name: row.hasSubtitle ? row.title + ", " + row.subtitle : row.title
                    CristalGlassModifier { anchors.fill: parent; cornerRadius: 14 }
                    Column {
                        id: cardColumn
                        x: 16
                        y: 16
                        width: row.width - 32
                        spacing: 4
                        TextEdit {
                            width: parent.width
                            text: row.title
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            font: Theme.fonts.title3Medium
                            color: Theme.colors.textPrimary
                            Accessible.ignored: true
                        }
                        Row {
                            visible: row.hasSubtitle
                            spacing: 4
                            SymbolImage {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "person"
                                color: Theme.colors.textSecondary
                                size: Theme.fonts.callout.pixelSize
                            }
                            Text {
                                text: row.subtitle
                                textFormat: Text.PlainText
                                font: Theme.fonts.callout
                                color: Theme.colors.textSecondary
                            }
                        }
                    }
                }
            }
            Component {
                id: moment
                Item {
                    height: momentRow.height
                    MarkedMomentRow {
                        id: momentRow
                        width: row.width
                        kindTitle: row.kindTitle
                        symbol: row.symbol
                        tint: pane.tints[row.tint]
                        times: row.times
                        title: row.title
                        said: row.said
                        why: row.why
                        isPlayable: pane.isPlayable
                        onClicked: pane.played(row.offsetSeconds)
                    }
                }
            }
        }
    }
}
