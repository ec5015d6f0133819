import QtQuick
import Tessaro.DesignSystem

// A divider between groups of menu entries that can be left out with its group.
DSMenuSeparator {
    property bool shown: true

    visible: shown
    height: shown ? implicitHeight : 0
}
