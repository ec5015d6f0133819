import QtQuick
import QtQuick.Controls.Basic as Controls
import Tessaro.DesignSystem

// The multi-line plain-text editor of the editor sheets: body font, 8 px inside, on the surface
// colour at 72 % with a thin border, growing with its text.
Controls.TextArea {
    id: area

    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    font: Theme.fonts.body
    color: Theme.colors.textPrimary
    padding: 8
    background: Rectangle {
        radius: 14
        color: Qt.alpha(Theme.colors.surface, 0.72)
        border.width: 1
        border.color: area.activeFocus ? Theme.colors.accent : Theme.colors.border
    }
}
