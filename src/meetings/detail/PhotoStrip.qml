import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.Meetings
import "internal"

// The strip of the meeting's photos under the header's meta line, shown from the first photo on.
// A thumbnail opens the photos sheet; its context menu deletes the photo.
Item {
    id: strip

    required property MeetingDetailViewModel detail
    readonly property MeetingAttachmentControls controls: detail.actions.attachments

    objectName: "meeting.photos.section"
    visible: controls.hasPhotos
    implicitHeight: row.implicitHeight + 16
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Photos")

    CristalGlassModifier {
        anchors.fill: parent
        cornerRadius: 14
    }

    RowLayout {
        id: row
        x: 8
        y: 8
        width: strip.width - 16
        spacing: 8

        Row {
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "photo.on.rectangle"
                color: Theme.colors.textSecondary
                size: 15
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Photos")
                font: Theme.fonts.callout
                color: Theme.colors.textSecondary
            }
        }

        ListView {
            id: thumbnails
            objectName: "meeting.photos.strip"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: strip.controls.photos
            delegate: Controls.AbstractButton {
                id: thumbnail
                required property string photoID
                required property string relativePath
                required property string recognizedText
                objectName: "meeting.photos.strip.thumbnail"
                Accessible.name: qsTr("Open photos")
                contentItem: MeetingPhotoThumbnail {
                    side: 48
                    relativePath: thumbnail.relativePath
                    recognizedText: thumbnail.recognizedText
                    opacity: thumbnail.pressed ? 0.7 : 1
                }
                onClicked: strip.controls.showPhotos()

                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: menu.popup()
                }
                DSMenu {
                    id: menu
                    DSMenuItem {
                        objectName: "meeting.photos.strip.delete"
                        text: qsTr("Delete photo")
                        destructive: true
                        onTriggered: strip.controls.deletePhoto(thumbnail.photoID)
                    }
                }
            }
        }
    }
}
