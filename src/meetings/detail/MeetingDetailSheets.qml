import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.Meetings

// The sheets of a meeting's screen, centred over the screen with the screen dimmed behind: one
// editor at a time (each a view with a required `model`, its model from the host), and the Ask
// sheet while the screen is asking. Escape or a click outside closes a sheet, as do its own
// Cancel and Done.
Item {
    id: root

    /// The meeting's screen.
    required property MeetingDetailViewModel detail
    // Null once the screen's view model is gone, while the view is torn down.
    readonly property MeetingSheetHost host: detail ? detail.actions.sheets : null
    /// The questions view the Ask sheet hosts; none until the application has one.
    property Component questionsView: null
    /// The view of each editor sheet by name; sheets of other screen parts add theirs here.
    property var sheetSources: ({
        "context": Qt.resolvedUrl("MeetingContextSheet.qml"),
        "documents": Qt.resolvedUrl("MeetingDocumentsSheet.qml"),
        "photos": Qt.resolvedUrl("MeetingPhotosSheet.qml"),
        "minutesEditor": Qt.resolvedUrl("MinutesEditorSheet.qml")
    })

    function load() {
        if (host && sheetSources[host.sheet] !== undefined)
            loader.setSource(sheetSources[host.sheet], { model: host.sheetModel })
        else
            loader.source = ""
    }

    Connections {
        target: root.host
        function onSheetChanged() { root.load() }
    }
    Component.onCompleted: load()

    T.Popup {
        id: editorPopup
        objectName: "meeting.sheets"
        anchors.centerIn: T.Overlay.overlay
        modal: true
        focus: true
        padding: 0
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        visible: root.host ? root.sheetSources[root.host.sheet] !== undefined : false
        width: Math.min(contentItem.implicitWidth, (T.Overlay.overlay ? T.Overlay.overlay.width : 640) - 48)
        height: Math.min(contentItem.implicitHeight, (T.Overlay.overlay ? T.Overlay.overlay.height : 640) - 48)
        T.Overlay.modal: Rectangle { color: Qt.alpha("black", Theme.dark ? 0.45 : 0.28) }
        background: DSPopupSurface { cornerRadius: 18 }
        contentItem: Item {
            implicitWidth: loader.item ? loader.item.implicitWidth : 0
            implicitHeight: loader.item ? loader.item.implicitHeight : 0
            clip: true

            Loader {
                id: loader
                anchors.fill: parent
            }
        }
        onClosed: if (root.host) root.host.dismiss()
    }

    T.Popup {
        id: askPopup
        objectName: "meeting.ask.popup"
        anchors.centerIn: T.Overlay.overlay
        modal: true
        focus: true
        padding: 0
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        visible: root.detail ? root.detail.asking : false
        width: Math.min(askSheet.implicitWidth, (T.Overlay.overlay ? T.Overlay.overlay.width : 640) - 48)
        height: Math.min(askSheet.implicitHeight, (T.Overlay.overlay ? T.Overlay.overlay.height : 640) - 48)
        T.Overlay.modal: Rectangle { color: Qt.alpha("black", Theme.dark ? 0.45 : 0.28) }
        background: DSPopupSurface { cornerRadius: 18 }
        contentItem: MeetingAskSheet {
            id: askSheet
            detail: root.detail
            questionsView: root.questionsView
        }
        onClosed: if (root.detail) root.detail.asking = false
    }
}
