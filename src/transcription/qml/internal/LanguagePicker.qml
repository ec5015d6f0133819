import QtQuick
import Tessaro.DesignSystem
import Tessaro.Transcription

// A picker over a LanguageOptionListModel: heading rows show as section titles and cannot be chosen.
DSComboBox {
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
    // Wide enough for the longest choice, "Automatic (detect spoken language)".
    implicitWidth: 300
    onActivated: index => {
        picker.chosen(picker.valueAt(index))
        // Choosing writes currentIndex; the view model's answer decides what stays chosen.
        picker.currentIndex = Qt.binding(() => picker.selectedIndex)
    }
    delegate: DSPopupRow {
        required property int index
        required property string title
        required property bool isHeading

        text: title
        heading: isHeading
        highlighted: picker.highlightedIndex === index
    }
}
