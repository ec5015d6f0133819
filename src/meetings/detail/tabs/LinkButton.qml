import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A small text button drawn as a link, in the caption font.
T.AbstractButton {
    id: control

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Text {
        id: label
        text: control.text
        font.family: Theme.fonts.caption.family
        font.pixelSize: Theme.fonts.caption.pixelSize
        font.underline: control.hovered
        color: control.enabled ? Theme.colors.accentText : Theme.colors.textSecondary
    }
}
