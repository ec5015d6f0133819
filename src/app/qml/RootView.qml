import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.App
import Tessaro.Processing
import "internal"

// The main window's content: the sidebar of sections with the record button, and the screen of
// the selected section. Navigation is read from and written to the central state; Back (Escape,
// Alt+Left) and Quit (Ctrl+Q) are the view model's.
Item {
    id: root

    required property RootViewModel viewModel
    /// Screens of the detail column, keyed by section ("home", "settings", …).
    required property var screens
    /// The meetings being processed, shown in the sidebar when no tray icon shows them; none in tests.
    property ProcessingPanelController processingPanel: null

    objectName: "root.view"

    Component.onCompleted: viewModel.start()

    WindowAurora {
        anchors.fill: parent
        frozen: root.viewModel.appState.isRecording
        drifts: false
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Sidebar {
            Layout.fillHeight: true
            Layout.preferredWidth: 220
            Layout.minimumWidth: 200
            viewModel: root.viewModel
            processingPanel: root.processingPanel
        }

        Item {
            id: detail
            Layout.fillWidth: true
            Layout.fillHeight: true

            // A damaged library is open for reading only: said above every section, for as long as it lasts.
            Rectangle {
                id: libraryNotice
                objectName: "root.libraryNotice"
                visible: root.viewModel.libraryNotice.length > 0
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: visible ? 12 : 0
                height: visible ? libraryNoticeRow.implicitHeight + 20 : 0
                radius: 10
                color: Theme.colors.surface
                border.color: Theme.colors.warning
                border.width: 1.5
                Accessible.role: Accessible.AlertMessage
                Accessible.name: root.viewModel.libraryNotice

                RowLayout {
                    id: libraryNoticeRow
                    anchors.fill: parent
                    anchors.margins: 10
                    anchors.leftMargin: 12
                    spacing: 10
                    SymbolImage {
                        Layout.alignment: Qt.AlignTop
                        name: "exclamationmark.triangle"
                        color: Theme.colors.warning
                        size: 18
                    }
                    Text {
                        Layout.fillWidth: true
                        text: root.viewModel.libraryNotice
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.colors.textPrimary
                        font: Theme.fonts.subheadlineSemibold
                    }
                }
            }

            Loader {
                id: screenLoader
                anchors.top: libraryNotice.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                // A new navigation identity rebuilds the section from its root.
                property string navigation: root.viewModel.appState.navigationResetID
                sourceComponent: root.screens[root.viewModel.detailScreen] ?? unavailable
                // Reloading through `active` keeps the binding of `sourceComponent` intact.
                onNavigationChanged: {
                    active = false
                    active = true
                }
            }

            Component {
                id: unavailable
                SectionUnavailable { section: root.viewModel.detailScreen }
            }

            // A change that could not be saved was taken back: say so until dismissed.
            Rectangle {
                objectName: "root.saveError"
                visible: root.viewModel.appState.saveErrorMessage.length > 0
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottomMargin: 16
                width: Math.min(parent.width - 32, saveErrorRow.implicitWidth + 24)
                height: saveErrorRow.implicitHeight + 16
                radius: 10
                color: Theme.colors.surface
                border.color: Theme.colors.danger
                border.width: 1.5

                RowLayout {
                    id: saveErrorRow
                    anchors.fill: parent
                    anchors.margins: 8
                    anchors.leftMargin: 12
                    spacing: 8
                    Text {
                        Layout.fillWidth: true
                        text: root.viewModel.appState.saveErrorMessage
                        wrapMode: Text.WordWrap
                        color: Theme.colors.textPrimary
                        font: Theme.fonts.subheadlineSemibold
                    }
                    Controls.Button {
                        text: qsTr("Dismiss")
                        onClicked: root.viewModel.appState.dismissSaveError()
                    }
                }
            }
        }
    }

    // A modal sheet or dialog blocks these while it is open, so that Escape closes it instead.
    Shortcut {
        sequences: ["Escape", StandardKey.Back]
        enabled: root.viewModel.canGoBack
        onActivated: root.viewModel.goBack()
    }

    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: root.viewModel.requestQuit()
    }

    Connections {
        target: root.viewModel
        function onQuitConfirmationRequested() { quitConfirmation.open() }
    }

    DSConfirmationDialog {
        id: quitConfirmation
        objectName: "root.quitConfirmation"
        title: qsTr("Quit while recording?")
        message: qsTr("The recording stops, and what was recorded so far is saved.")
        confirmTitle: qsTr("Stop and quit")
        confirmObjectName: "root.quitConfirmation.confirm"
        onAccepted: root.viewModel.confirmQuit()
    }
}
