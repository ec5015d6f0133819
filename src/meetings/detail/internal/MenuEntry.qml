import QtQuick
import Tessaro.DesignSystem

// A menu entry that can be left out: a left-out entry takes no room in the menu. A checkable entry
// shows a check mark while checked.
DSMenuItem {
    id: entry

    /// Whether the entry is in the menu.
    property bool shown: true

    visible: shown
    height: shown ? implicitHeight : 0
    text: checkable && checked ? "✓  " + label : (checkable ? "    " + label : label)

    /// The entry's title.
    property string label
}
