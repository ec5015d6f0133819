import QtQuick
import QtQuick.Controls.Basic as Controls
import Tessaro.DesignSystem

// A text field of the vocabulary section, in the settings' field look; its title is only its
// accessible name.
Controls.TextField {
    id: field

    color: Theme.colors.textPrimary
    placeholderTextColor: Theme.colors.textSecondary
    font: Theme.fonts.body
    selectByMouse: true
    background: Rectangle {
        implicitHeight: 30
        radius: 8
        color: Qt.alpha(Theme.colors.textPrimary, 0.06)
        border.color: field.activeFocus ? Theme.colors.accent : "transparent"
    }
}
