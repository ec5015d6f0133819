import QtQuick
import Tessaro.DesignSystem
import QtQuick.Layouts

// A settings row with a label and a value: the label wraps at the leading side, the value keeps its
// own size at the trailing side, aligned with the label's first line.
RowLayout {
    id: root

    /// The label, already translated.
    property string label
    /// The value view.
    default property alias value: valueHost.data

    Layout.fillWidth: true
    spacing: 12

    Text {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignBaseline
        text: root.label
        font: Theme.fonts.body
        color: Theme.colors.textPrimary
        wrapMode: Text.Wrap
    }

    Item {
        id: valueHost
        Layout.alignment: Qt.AlignBaseline
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        baselineOffset: children.length > 0 ? children[0].baselineOffset : 0
    }
}
