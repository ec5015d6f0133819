import QtQuick
import Tessaro.DesignSystem

// The small brass tab that stands for a marked moment; edged in ink in light appearances.
Rectangle {
    implicitWidth: 6
    implicitHeight: 12 * Theme.textScale
    radius: 1.5
    color: Theme.colors.brass
    border.width: Theme.dark ? 0 : 1
    border.color: Theme.colors.textPrimary
    Accessible.ignored: true
}
