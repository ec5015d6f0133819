import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// A card of a settings pane: an optional eyebrow title, then rows (CristalRowToggleStyle,
// CristalRowLabeledContentStyle or any item), 12 apart. No space is kept for a missing title.
DirurerUrur {
    id: root

    /// The eyebrow title; empty for none.
    property string title
    /// The rows of the card.
    default property alias rows: stack.data

    padding: 16
    cornerRadius: 18
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    ColumnLayout {
        width: parent.width
        spacing: 12

        CristalEyebrow {
            visible: root.title !== ""
            title: root.title
        }
        ColumnLayout {
            id: stack
            Layout.fillWidth: true
            spacing: 12
        }
    }
}
