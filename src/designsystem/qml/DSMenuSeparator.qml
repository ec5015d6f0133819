import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A hairline between groups of a DSMenu's entries.
T.MenuSeparator {
    topPadding: 4
    bottomPadding: 4
    leftPadding: 8
    rightPadding: 8
    implicitWidth: 188
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: Rectangle {
        implicitHeight: 1
        color: Theme.colors.border
    }
}
