import QtQuick
import QtQuick.Controls
import Tessaro.DesignSystem
import Tessaro.Transcription

// A picker over a LanguageOptionListModel: heading rows show as section titles and cannot be chosen.
ComboBox {
    id: picker

    /// The rows.
    required property LanguageOptionListModel options
    /// The row shown as chosen.
    required property int selectedIndex

    /// The user chose an option.
    signal chosen(string value)

    model: options
    textRole: "title"
    valueRole: "value"
    currentIndex: selectedIndex
    font: Theme.fonts.callout
    // Wide enough for the longest choice, "Automatic (detect spoken language)".
    implicitWidth: 300
    onActivated: index => {
        picker.chosen(picker.valueAt(index))
        // Choosing writes currentIndex; the view model's answer decides what stays chosen.
        picker.currentIndex = Qt.binding(() => picker.selectedIndex)
    }
    background: CristalGlassModifier { capsule: true }
    contentItem: Text {
        leftPadding: 14
        rightPadding: picker.indicator.width + 6
        text: picker.displayText
        font: picker.font
        color: Theme.colors.textPrimary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    delegate: ItemDelegate {
        id: row

        required property int index
        required property string title
        required property bool isHeading

        width: ListView.view ? ListView.view.width : implicitWidth
        enabled: !isHeading
        highlighted: picker.highlightedIndex === index
        contentItem: Text {
            text: row.title
            font: row.isHeading ? Theme.fonts.captionSemibold : picker.font
            color: row.isHeading ? Theme.colors.textSecondary : Theme.colors.textPrimary
            leftPadding: row.isHeading ? 0 : 8
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        Accessible.role: row.isHeading ? Accessible.Heading : Accessible.ListItem
    }
}
