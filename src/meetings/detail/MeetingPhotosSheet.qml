import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.Meetings

// The sheet in which the user manages the photos of one meeting: a grid of thumbnails, attaching
// picked or dropped images, deleting one (at once from the grid, after confirming in the viewer),
// and regenerating the deliverables with them. Its presenter closes it when the model asks.
Item {
    id: sheet

    /// The sheet's state and verbs, built by its presenter.
    required property MeetingPhotosSheetModel model
    /// A drag hovers over the sheet.
    readonly property bool dropTargeted: dropArea.containsDrag
    /// The photo open in the viewer, and one whose deletion the viewer confirmed.
    property var photoBeingViewed: null
    property string photoPendingDeletion

    readonly property color accent: Theme.colors.ultramarine
    readonly property color danger: Theme.dark ? "#F08A80" : "#8E2721"

    objectName: "meeting.photos.sheet"
    implicitWidth: 560
    implicitHeight: content.implicitHeight + 48

    function view(photo) {
        photoBeingViewed = photo
        viewer.open()
    }

    CristalAurora {
        anchors.fill: parent
        frozen: false
        drifts: false
        intensity: 0.45
    }

    DropArea {
        id: dropArea
        objectName: "meeting.photos.dropArea"
        anchors.fill: parent
        onDropped: drop => {
            sheet.model.attachDropped(drop.urls)
            drop.accept(Qt.CopyAction)
        }
    }

    ColumnLayout {
        id: content
        x: 24
        y: 24
        width: sheet.width - 48
        spacing: 16

        DSDisplayModifier {
            Layout.fillWidth: true
            style: "headline"
            text: qsTr("Photos")
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("Whiteboards, slides or documents. Drag photos here or add them from a file. The AI uses them as a reference when generating the minutes: as an image when the model supports it, otherwise with the text recognized on this computer. The photo stays on this device.")
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
            wrapMode: Text.Wrap
        }

        Rectangle {
            objectName: "meeting.photos.area"
            Layout.fillWidth: true
            Layout.preferredHeight: sheet.model.isEmpty ? 120 : Math.max(140, Math.min(320, grid.contentHeight + 24))
            radius: 14
            color: sheet.dropTargeted ? Qt.alpha(sheet.accent, 0.1) : Qt.alpha(Theme.colors.surface, 0.72)
            border.color: sheet.dropTargeted ? sheet.accent : Theme.colors.border
            border.width: sheet.dropTargeted ? 2 : 1
            clip: true

            Row {
                anchors.centerIn: parent
                visible: sheet.model.isEmpty
                spacing: 6
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "photo.on.rectangle.angled"
                    color: Theme.colors.textSecondary
                    size: 16
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Drop photos here")
                    font: Theme.fonts.callout
                    color: Theme.colors.textSecondary
                }
            }

            GridView {
                id: grid
                objectName: "meeting.photos.grid"
                readonly property int columns: Math.max(1, Math.floor((width + 12) / (112 + 12)))
                anchors.fill: parent
                anchors.margins: 12
                visible: !sheet.model.isEmpty
                model: sheet.model.photos
                cellWidth: Math.floor(width / columns)
                cellHeight: 112 + 12
                boundsBehavior: Flickable.StopAtBounds
                Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }
                delegate: Item {
                    id: tile
                    required property string photoID
                    required property string relativePath
                    required property string recognizedText
                    width: grid.cellWidth
                    height: grid.cellHeight

                    Controls.AbstractButton {
                        id: openButton
                        objectName: "meeting.photos.thumbnail"
                        anchors.horizontalCenter: parent.horizontalCenter
                        Accessible.name: qsTr("Open photo")
                        Controls.ToolTip.text: qsTr("Open photo")
                        Controls.ToolTip.visible: hovered && !viewer.visible
                        Controls.ToolTip.delay: 600
                        contentItem: MeetingPhotoThumbnail {
                            side: 112
                            relativePath: tile.relativePath
                            recognizedText: tile.recognizedText
                            opacity: openButton.pressed ? 0.7 : 1
                        }
                        onClicked: sheet.view({ photoID: tile.photoID, relativePath: tile.relativePath,
                                                recognizedText: tile.recognizedText })
                    }
                    Controls.AbstractButton {
                        objectName: "meeting.photos.delete"
                        anchors.top: openButton.top
                        anchors.right: openButton.right
                        padding: 4
                        implicitWidth: 28
                        implicitHeight: 28
                        Accessible.name: qsTr("Delete photo")
                        Controls.ToolTip.text: qsTr("Delete photo")
                        Controls.ToolTip.visible: hovered
                        Controls.ToolTip.delay: 600
                        contentItem: Rectangle {
                            radius: width / 2
                            color: sheet.danger
                            SymbolImage {
                                anchors.centerIn: parent
                                name: "trash"
                                color: Theme.colors.onAccent
                                size: 12
                            }
                        }
                        onClicked: sheet.model.remove(tile.photoID)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            DSButtonStyle {
                objectName: "meeting.photos.add"
                variant: "secondary"
                text: qsTr("Add photo…")
                enabled: !sheet.model.attaching
                onClicked: picker.open()
            }
            Controls.BusyIndicator {
                visible: sheet.model.attaching
                running: visible
                implicitWidth: 16
                implicitHeight: 16
            }
            Text {
                visible: sheet.model.attaching
                text: qsTr("Reading photo…")
                font: Theme.fonts.caption
                color: Theme.colors.textSecondary
            }
            Item { Layout.fillWidth: true }
            DSButtonStyle {
                objectName: "meeting.photos.regenerate"
                visible: sheet.model.showsRegenerate
                variant: "secondary"
                text: qsTr("Regenerate with photos")
                Controls.ToolTip.visible: hovered
                Controls.ToolTip.text: qsTr("Generates the summary and minutes again using the photos as a reference. Your manual edits are not overwritten without confirmation.")
                onClicked: sheet.model.regenerate()
            }
            DSButtonStyle {
                objectName: "meeting.photos.done"
                variant: "primary"
                text: qsTr("Done")
                onClicked: sheet.model.done()
            }
        }
    }

    FileDialog {
        id: picker
        objectName: "meeting.photos.picker"
        title: qsTr("Add photo")
        nameFilters: sheet.model.nameFilters
        fileMode: FileDialog.OpenFiles
        onAccepted: sheet.model.attach(selectedFiles)
    }

    MeetingPhotoViewer {
        id: viewer
        // As large as the window allows, not the sheet.
        parent: T.Overlay.overlay
        relativePath: sheet.photoBeingViewed ? sheet.photoBeingViewed.relativePath : ""
        recognizedText: sheet.photoBeingViewed ? sheet.photoBeingViewed.recognizedText : ""
        onDeleteRequested: {
            sheet.photoPendingDeletion = sheet.photoBeingViewed.photoID
            close()
        }
        // The deletion waits until the viewer has gone, so it never shows a deleted photo.
        onClosed: {
            sheet.photoBeingViewed = null
            const pending = sheet.photoPendingDeletion
            sheet.photoPendingDeletion = ""
            if (pending !== "")
                sheet.model.remove(pending)
        }
    }

    DSDialog {
        id: alert
        objectName: "meeting.photos.alert"
        title: qsTr("Some photos could not be attached")
        onClosed: sheet.model.clearError()

        Text {
            Layout.fillWidth: true
            text: sheet.model.errorMessage
            font: Theme.fonts.callout
            color: Theme.colors.textPrimary
            wrapMode: Text.Wrap
        }
        buttons: DSDialogButtons {
            dialog: alert
            cancelTitle: ""
            confirmTitle: qsTr("OK")
            confirmObjectName: "meeting.photos.alert.ok"
        }
    }

    Connections {
        target: sheet.model
        function onErrorMessageChanged() {
            if (sheet.model.errorMessage !== "")
                alert.open()
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: !alert.visible && !viewer.visible
        onActivated: sheet.model.done()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !alert.visible && !viewer.visible
        onActivated: sheet.model.done()
    }
}
