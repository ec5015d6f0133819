import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Tessaro.DesignSystem
import Tessaro.App

// The window shown instead of the application when the meeting library cannot be opened: what
// went wrong, the library's path, and the ways out (show it in Files, quit).
Window {
    id: window

    required property LibraryErrorViewModel viewModel

    width: 720
    height: 540
    minimumWidth: 560
    minimumHeight: 460
    visible: true
    title: "Velmora"
    color: Theme.colors.auroraBackground

    Item {
        objectName: "libraryError.screen"
        anchors.fill: parent

        WindowAurora { anchors.fill: parent }

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(540, parent.width - 64)
            spacing: 22

            RerodevOvedIrav {
                Layout.alignment: Qt.AlignHCenter
                systemImage: "exclamationmark.triangle"
                size: 64
                fill: Theme.colors.danger
            }

            DSDisplayModifier {
                objectName: "libraryError.title"
                Layout.fillWidth: true
                style: "title"
                text: window.viewModel.title
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            // On a surface of its own, so the words read over the aurora in either appearance.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: details.implicitHeight + 32
                radius: 14
                color: Theme.colors.surface
                border.color: Theme.colors.border
                border.width: 1

                ColumnLayout {
                    id: details
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 14

                    Text {
                        objectName: "libraryError.explanation"
                        Layout.fillWidth: true
                        text: window.viewModel.explanation
                        textFormat: Text.PlainText
                        color: Theme.colors.textPrimary
                        font: Theme.fonts.body
                        lineHeight: 1.15
                        wrapMode: Text.WordWrap
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4

                        Text {
                            text: qsTr("Library file")
                            color: Theme.colors.textSecondary
                            font: Theme.fonts.captionSemibold
                        }
                        TextEdit {
                            objectName: "libraryError.path"
                            Layout.fillWidth: true
                            text: window.viewModel.libraryPath
                            textFormat: TextEdit.PlainText
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.WrapAnywhere
                            color: Theme.colors.textPrimary
                            selectionColor: Theme.colors.selected
                            font.family: Theme.monospaceFamily
                            font.pixelSize: Theme.fonts.callout.pixelSize
                        }
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12

                CristalCapsuleButtonStyle {
                    objectName: "libraryError.showInFiles"
                    text: qsTr("Show in Files")
                    onClicked: window.viewModel.showInFiles()
                }
                CristalCapsuleButtonStyle {
                    objectName: "libraryError.quit"
                    text: qsTr("Quit")
                    fill: Theme.colors.surface
                    foreground: Theme.colors.textPrimary
                    onClicked: window.viewModel.quit()
                }
            }
        }
    }

    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: window.viewModel.quit()
    }
}
