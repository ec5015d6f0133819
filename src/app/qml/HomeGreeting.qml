import QtQuick
import Tessaro.DesignSystem
import Tessaro.App

// Today's date above the greeting of the hour.
Column {
    id: root

    required property HomeViewModel viewModel

    spacing: 4

    Text {
        width: root.width
        text: root.viewModel.dateText
        font: Theme.fonts.subheadlineSemibold
        color: Theme.colors.textSecondary
    }

    DSDisplayModifier {
        objectName: "home.greeting"
        width: root.width
        style: "title"
        text: root.viewModel.greeting
        wrapMode: Text.Wrap
        Accessible.name: text
    }
}
