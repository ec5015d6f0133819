import QtQuick
import Tessaro.DesignSystem
import QtQuick.Layouts

// Two columns side by side from minimumWidth on, stacked below it (leading above trailing), with the
// same spacing between columns and between the views inside them.
Item {
    id: root

    /// Width from which the two columns sit side by side.
    property real minimumWidth: 720
    /// Fixed width of the leading column; negative for none (both columns share the width).
    property real leadingWidth: -1
    /// Gap between the columns and between the views inside a column.
    property real spacing: 16
    /// Views of the leading column.
    property alias leading: leadingColumn.data
    /// Views of the trailing column.
    property alias trailing: trailingColumn.data

    /// Whether the columns are side by side now.
    readonly property bool twoColumns: width >= minimumWidth

    implicitHeight: twoColumns ? Math.max(leadingColumn.implicitHeight, trailingColumn.implicitHeight)
                               : leadingColumn.implicitHeight + spacing + trailingColumn.implicitHeight

    ColumnLayout {
        id: leadingColumn
        width: !root.twoColumns ? root.width
             : root.leadingWidth >= 0 ? root.leadingWidth : (root.width - root.spacing) / 2
        height: implicitHeight
        spacing: root.spacing
    }

    ColumnLayout {
        id: trailingColumn
        x: root.twoColumns ? leadingColumn.width + root.spacing : 0
        y: root.twoColumns ? 0 : leadingColumn.height + root.spacing
        width: root.width - x
        height: implicitHeight
        spacing: root.spacing
    }
}
