import QtQuick
import Tessaro.DesignSystem

// A row of the meetings list on glass, padded 16 px at the sides and 12 px above and below, with
// a 2 px ultramarine outline while selected.
Item {
    id: row

    /// The row is the selected one.
    property bool isSelected: false
    /// The content, laid out at the row's inner width.
    default property alias content: inner.data

    // As wide as its place: the content takes the inner width, so only the height follows it.
    implicitHeight: inner.childrenRect.height + 24

    CristalGlassModifier {
        anchors.fill: parent
        cornerRadius: 14
    }
    Item {
        id: inner
        x: 16
        y: 12
        width: row.width - 32
        height: row.height - 24
    }
    Rectangle {
        objectName: "meetings.row.selection"
        anchors.fill: parent
        visible: row.isSelected
        radius: 14
        color: "transparent"
        border.width: 2
        border.color: Theme.colors.ultramarine
        Accessible.ignored: true
    }
}
