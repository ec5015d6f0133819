import QtQuick
import Tessaro.MeetingViews

// A meeting glass card whose children stack in a column.
MeetingGlassCard {
    id: card

    /// Space between the stacked children.
    property real spacing: 8
    default property alias stacked: column.data

    width: parent ? parent.width : implicitWidth
    content: [
        Column {
            id: column
            width: card.width - 32
            spacing: card.spacing
        }
    ]
}
