import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A drop-down in the design system's look: a glass capsule with the chosen title and an up-down
// chevron in the secondary text colour, opening a list on the popup surface. Its rows are DSPopupRow
// unless the screen gives its own delegate.
T.ComboBox {
    id: control

    implicitWidth: 240
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, 32)
    leftPadding: 14
    rightPadding: 14 + indicator.width + 6
    font.family: Theme.fonts.callout.family
    font.pixelSize: Theme.fonts.callout.pixelSize

    delegate: DSPopupRow {
        required property var model
        required property int index
        text: control.textRole ? model[control.textRole] : model.modelData
        highlighted: control.highlightedIndex === index
    }

    indicator: SymbolImage {
        x: control.width - width - 12
        y: (control.height - height) / 2
        name: "chevron.up.chevron.down"
        size: 14
        color: Theme.colors.textSecondary
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        color: Theme.colors.textPrimary
        opacity: control.enabled ? 1 : 0.45
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: CristalGlassModifier {
        capsule: true
        opacity: control.enabled ? 1 : 0.6
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border.width: control.visualFocus ? 2 : 0
            border.color: Theme.colors.accent
        }
    }

    popup: T.Popup {
        y: control.height + 4
        width: Math.max(control.width, implicitWidth)
        implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 360)
        padding: 6

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            implicitWidth: control.implicitWidth
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
        }

        background: DSPopupSurface { cornerRadius: 12 }
    }
}
