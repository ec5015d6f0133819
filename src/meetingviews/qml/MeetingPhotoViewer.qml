import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Window
import Tessaro.DesignSystem

// One photo large, with the text recognized in it, over the window. "Delete photo" asks first and
// then emits `deleteRequested`; the owner deletes the photo and closes the viewer.
Controls.Popup {
    id: viewer

    /// The photo's file, relative to the meetings' folder; empty when it has none.
    property string relativePath
    /// The text recognized in the photo.
    property string recognizedText

    readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    readonly property bool hasRecognizedText: recognizedText.trim() !== ""
    /// Whether the photo's image is shown (false while it decodes or without a file).
    // A missing file comes back as a one-pixel clear image (see MeetingPhotoThumbnail).
    readonly property bool showsImage: photo.status === Image.Ready && photo.implicitWidth > 1

    /// The user confirmed the deletion.
    signal deleteRequested()

    objectName: "meeting.photos.viewer"
    modal: true
    // Escape closes the viewer only while it has the keyboard.
    focus: true
    anchors.centerIn: T.Overlay.overlay
    width: Math.max(560, Math.min(760, (parent ? parent.width : 760) - 48))
    height: Math.max(480, Math.min(640, (parent ? parent.height : 640) - 48))
    padding: 24
    T.Overlay.modal: Rectangle { color: Qt.alpha("black", Theme.dark ? 0.45 : 0.28) }
    background: Rectangle {
        radius: 18
        color: Theme.colors.surface
        border.color: Theme.colors.border
        clip: true

        CristalAurora {
            anchors.fill: parent
            frozen: false
            drifts: false
            intensity: 0.45
        }
    }

    contentItem: ColumnLayout {
        spacing: 16

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: Controls.ScrollBar {}

            ColumnLayout {
                id: column
                width: scroller.width
                spacing: 16

                Image {
                    id: photo
                    objectName: "meeting.photos.viewer.image"
                    Layout.fillWidth: true
                    Layout.preferredHeight: status === Image.Ready && implicitWidth > 0
                                            ? width * implicitHeight / implicitWidth : 0
                    visible: viewer.showsImage
                    asynchronous: true
                    cache: false
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: Math.min(2048, Math.ceil(scroller.width * viewer.pixelRatio))
                    source: viewer.relativePath === "" || scroller.width <= 0 ? ""
                          : "image://meetingphoto/fit/" + Math.round(12 * viewer.pixelRatio) + "/"
                            + encodeURIComponent(viewer.relativePath)
                }
                RowLayout {
                    objectName: "meeting.photos.viewer.elsewhere"
                    visible: !viewer.showsImage
                    spacing: 6

                    SymbolImage {
                        name: "icloud"
                        color: Theme.colors.textSecondary
                        size: Theme.fonts.callout.pixelSize
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("The photo is on the device where it was attached.")
                        font: Theme.fonts.callout
                        color: Theme.colors.textSecondary
                        wrapMode: Text.WordWrap
                    }
                }
                Text {
                    visible: viewer.hasRecognizedText
                    text: qsTr("Recognized text")
                    font: Theme.fonts.headline
                    color: Theme.colors.textPrimary
                    Accessible.role: Accessible.Heading
                }
                TextEdit {
                    objectName: "meeting.photos.viewer.text"
                    Layout.fillWidth: true
                    visible: viewer.hasRecognizedText
                    text: viewer.recognizedText
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font: Theme.fonts.callout
                    color: Theme.colors.textPrimary
                    selectionColor: Theme.colors.selected
                    selectedTextColor: Theme.colors.textPrimary
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            DSButtonStyle {
                objectName: "meeting.photos.viewer.delete"
                variant: "secondary"
                text: qsTr("Delete photo")
                onClicked: confirmation.open()
            }
            Item { Layout.fillWidth: true }
            DSButtonStyle {
                objectName: "meeting.photos.viewer.done"
                variant: "primary"
                text: qsTr("Done")
                onClicked: viewer.close()
            }
        }
    }

    Keys.onReturnPressed: viewer.close()
    Keys.onEnterPressed: viewer.close()

    DSConfirmationDialog {
        id: confirmation
        objectName: "meeting.photos.viewer.confirmation"
        title: qsTr("Delete this photo?")
        confirmTitle: qsTr("Delete")
        destructive: true
        confirmObjectName: "meeting.photos.viewer.confirmDelete"
        onAccepted: viewer.deleteRequested()
    }
}
