import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews

// Minutes or a summary written in Markdown: headings, bullets and paragraphs one under the other,
// inline emphasis, code and links, and a chip for each moment a line names. The text is
// selectable; links go to whatever the surrounding screen does with them.
Column {
    id: view

    /// The whole text to show.
    property string markdown: ""
    /// The screen can seek: time chips are buttons that emit `seek`.
    property bool seekable: false

    /// A time chip was pressed: go to `seconds` of the recording.
    signal seek(real seconds)

    objectName: "minutes.markdown"
    spacing: 8

    MinutesMarkdownBlocks {
        id: blocks
        markdown: view.markdown
        linkColor: Theme.colors.accentText
    }

    FontMetrics {
        id: metrics
        font: Theme.fonts.body
    }

    Repeater {
        model: blocks
        delegate: Item {
            id: block

            required property int index
            required property string kind
            required property int level
            required property string richText
            required property string plainText
            required property bool hasTime
            required property real time
            required property string timeLabel
            required property string seekLabel

            objectName: "minutes.block." + kind
            width: view.width
            implicitHeight: kind === "spacer" ? 4 : kind === "heading" ? heading.implicitHeight + 4 : row.implicitHeight

            TextEdit {
                id: heading
                visible: block.kind === "heading"
                y: 4
                width: parent.width
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.Wrap
                text: visible ? block.richText : ""
                font: block.level === 1 ? Theme.fonts.title2Semibold : Theme.fonts.title3Medium
                color: Theme.colors.textPrimary
                selectionColor: Qt.alpha(Theme.colors.accent, 0.3)
                selectedTextColor: Theme.colors.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: block.plainText
            }

            RowLayout {
                id: row
                visible: block.kind === "bullet" || block.kind === "paragraph"
                width: parent.width
                spacing: 8

                // The bullet: an accent dot centred on the first line's lower-case letters.
                Item {
                    Layout.alignment: Qt.AlignBaseline
                    visible: block.kind === "bullet"
                    implicitWidth: 5
                    implicitHeight: metrics.height
                    baselineOffset: metrics.ascent
                    Rectangle {
                        y: metrics.ascent - metrics.xHeight / 2 - height / 2
                        width: 5
                        height: 5
                        radius: 2.5
                        color: Theme.colors.accent
                    }
                }
                TimestampChip {
                    Layout.alignment: Qt.AlignBaseline
                    visible: block.hasTime
                    label: block.timeLabel
                    time: block.time
                    seekLabel: block.seekLabel
                    seekable: view.seekable
                    onSeek: seconds => view.seek(seconds)
                }
                TextEdit {
                    id: body
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBaseline
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.RichText
                    wrapMode: TextEdit.Wrap
                    text: row.visible ? block.richText : ""
                    font: Theme.fonts.body
                    color: Theme.colors.textPrimary
                    selectionColor: Qt.alpha(Theme.colors.accent, 0.3)
                    selectedTextColor: Theme.colors.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: block.plainText
                }
            }
        }
    }
}
