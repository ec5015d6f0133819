import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// One note under the prompt editor: a symbol and a caption that wraps, on glass.
Item {
    id: note

    /// The symbol's name.
    property string symbol
    /// The note, already translated.
    property string text

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 16

    CristalGlassModifier {
        anchors.fill: parent
        cornerRadius: 14
    }
    RowLayout {
        id: row
        x: 12
        y: 8
        width: note.width - 24
        spacing: 8

        SymbolImage {
            Layout.alignment: Qt.AlignTop
            name: note.symbol
            color: Theme.colors.accentText
            size: Theme.fonts.caption.pixelSize + 2
        }
        Text {
            Layout.fillWidth: true
            text: note.text
            font: Theme.fonts.caption
            color: Theme.colors.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
