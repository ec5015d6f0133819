import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A modal dialog in the design system's look: centred over the window, on the popup surface, with
// its title in the headline style over the content and the window dimmed behind it. Screens put
// their content and a `footer` (usually a DSDialogButtons) inside.
T.Dialog {
    id: dialog

    anchors.centerIn: T.Overlay.overlay
    parent: T.Overlay.overlay
    modal: true
    padding: 24
    topPadding: 12
    width: Math.min(420, (parent ? parent.width : 420) - 48)
    implicitHeight: implicitHeaderHeight + implicitContentHeight + implicitFooterHeight + topPadding + bottomPadding

    font.family: Theme.fonts.body.family
    font.pixelSize: Theme.fonts.body.pixelSize

    T.Overlay.modal: Rectangle { color: Qt.alpha(Theme.colors.brandMidnight, Theme.dark ? 0.55 : 0.28) }

    background: DSPopupSurface { cornerRadius: 18 }

    header: Text {
        visible: dialog.title !== ""
        topPadding: 22
        leftPadding: 24
        rightPadding: 24
        text: dialog.title
        font: Theme.fonts.headline
        color: Theme.colors.textPrimary
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
    }
}
