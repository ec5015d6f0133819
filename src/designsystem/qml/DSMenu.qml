import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A pop-up menu on the popup surface; its entries are DSMenuItem and DSMenuSeparator.
T.Menu {
    id: menu

    // The widest entry shown, so that no title is cut short. Read again whenever entries come or go.
    readonly property real widestEntry: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.visible)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }

    padding: 6
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding, widestEntry + leftPadding + rightPadding, 200)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: 8
    overlap: 1
    font.family: Theme.fonts.body.family
    font.pixelSize: Theme.fonts.body.pixelSize

    delegate: DSMenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: contentHeight + menu.topPadding + menu.bottomPadding > menu.height
        clip: true
        currentIndex: menu.currentIndex
    }

    background: DSPopupSurface {
        implicitWidth: 200
        implicitHeight: 40
        cornerRadius: 12
    }
}
