import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A row of a drop-down's list: its title in the primary text colour on a rounded highlight while it is
// the highlighted one; a heading row shows a small secondary title and cannot be chosen.
T.ItemDelegate {
    id: row

    /// A section title rather than a choice.
    property bool heading: false

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, heading ? 24 : 30)
    enabled: !heading
    leftPadding: heading ? 10 : 14
    rightPadding: 10
    topPadding: heading ? 8 : 6
    bottomPadding: heading ? 2 : 6
    font.family: Theme.fonts.callout.family
    font.pixelSize: Theme.fonts.callout.pixelSize
    Accessible.role: heading ? Accessible.Heading : Accessible.ListItem

    contentItem: Text {
        text: row.text
        font: row.heading ? Theme.fonts.captionSemibold : row.font
        color: row.heading ? Theme.colors.textSecondary : Theme.colors.textPrimary
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 7
        color: Theme.colors.selected
        visible: !row.heading && (row.highlighted || row.hovered)
    }
}
