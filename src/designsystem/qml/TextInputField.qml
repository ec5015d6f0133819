import QtQuick
import QtQuick.Controls.Basic as Controls
import Tessaro.DesignSystem

// A one-line text field in the application's look: theme colours and font, a faint fill, and an
// accent ring while it has focus. Follows the appearance, unlike the plain control's white box.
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
