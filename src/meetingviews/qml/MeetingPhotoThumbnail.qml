import QtQuick
import QtQuick.Window
import Tessaro.DesignSystem

// A square tile of the photos grid: the middle of the photo, decoded off the GUI thread at the
// size shown, or a photo symbol while it decodes or when its file is not on this computer.
Item {
    id: tile

    /// The photo's file, relative to the meetings' folder; empty when it has none.
    property string relativePath
    /// The text recognized in the photo.
    property string recognizedText
    /// Edge of the square, in pixels.
    property real side: 112

    readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    /// Whether the photo's image is shown (false while it decodes or without a file).
    // The provider answers a missing file with a one-pixel clear image rather than none, which
    // Qt Quick would log as a failure: the placeholder is the expected look of such a photo.
    readonly property bool showsImage: image.status === Image.Ready && image.implicitWidth > 1

    implicitWidth: side
    implicitHeight: side
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Photo")
    Accessible.description: recognizedText.substring(0, 200)

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Qt.alpha(Theme.colors.surface, 0.72)
    }
    SymbolImage {
        objectName: "meeting.photos.thumbnail.placeholder"
        anchors.centerIn: parent
        visible: !tile.showsImage
        name: "photo"
        color: Theme.colors.textSecondary
        size: 22
    }
    Image {
        id: image
        objectName: "meeting.photos.thumbnail.image"
        anchors.fill: parent
        asynchronous: true
        cache: false
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(Math.floor(tile.side * tile.pixelRatio), Math.floor(tile.side * tile.pixelRatio))
        source: tile.relativePath === "" ? ""
              : "image://meetingphoto/tile/" + Math.round(14 * tile.pixelRatio) + "/" + encodeURIComponent(tile.relativePath)
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.width: 1
        border.color: Theme.colors.border
    }
}
