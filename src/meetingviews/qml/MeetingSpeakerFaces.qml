import QtQuick
import Tessaro.DesignSystem

// Up to four overlapping circles with the initials of the people who spoke most, the first
// leftmost and underneath. Decoration: the meeting's texts name the speakers.
Row {
    id: faces

    /// The initials of each face, in order.
    property list<string> initials
    /// The colour of each face, in the same order.
    property list<color> colors
    /// Diameter of a circle; 22 px grown with the text size unless the caller says otherwise.
    property real diameter: 22 * Theme.textScale

    spacing: -0.3 * diameter
    Accessible.ignored: true

    Repeater {
        model: faces.initials
        Rectangle {
            required property string modelData
            required property int index
            width: faces.diameter
            height: faces.diameter
            radius: faces.diameter / 2
            color: index < faces.colors.length ? faces.colors[index] : Theme.colors.textSecondary
            border.width: 1.5
            border.color: Qt.rgba(1, 1, 1, 0.9)

            Text {
                anchors.fill: parent
                anchors.margins: 2
                text: parent.modelData
                color: "white"
                font.family: Theme.fonts.body.family
                font.pixelSize: 0.42 * faces.diameter
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(0.42 * faces.diameter * 0.6)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
