import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.App
import Tessaro.Processing
import "internal"

// The sidebar: search, the recording indicator while a recording runs, the way to the processing
// panel when no tray icon offers it, the list of sections and the record button at its foot.
Rectangle {
    id: root

    required property RootViewModel viewModel
    /// The meetings being processed; none where the application runs without them.
    property ProcessingPanelController processingPanel: null

    color: Qt.alpha(Theme.colors.surface, Theme.reduceTransparency ? 1 : 0.55)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        TextInputField {
            id: search
            objectName: "root.search"
            Layout.fillWidth: true
            placeholderText: qsTr("Search meetings")
            text: root.viewModel.appState.meetingSearchText
            leftPadding: 30
            SymbolImage {
                name: "magnifyingglass"
                size: 14
                color: Theme.colors.textSecondary
                anchors.verticalCenter: parent.verticalCenter
                x: 10
            }
            onTextEdited: root.viewModel.searchEdited(text)
        }

        RecordingIndicator {
            objectName: "root.recordingIndicator"
            Layout.fillWidth: true
            visible: root.viewModel.recordingStatus !== ""
            text: root.viewModel.recordingStatus
            paused: root.viewModel.recordingPaused
            onClicked: root.viewModel.showRecordScreen()
        }

        Loader {
            Layout.fillWidth: true
            active: root.processingPanel !== null
            // Read from the controller: the entry's own `visible` turns false with its hidden
            // loader and would keep it hidden.
            visible: root.processingPanel?.showsInMainWindow ?? false
            sourceComponent: ProcessingMainWindowEntry { controller: root.processingPanel }
        }

        ListView {
            id: sections
            objectName: "root.sections"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 2
            interactive: false
            model: root.viewModel.sections
            currentIndex: root.viewModel.sections.rowOf(root.viewModel.appState.sidebarSelection)

            delegate: Controls.ItemDelegate {
                id: row
                required property string section
                required property string title
                required property string symbol
                required property int index

                objectName: "sidebar." + section
                width: ListView.view.width
                height: 34
                highlighted: ListView.isCurrentItem
                Accessible.name: title

                background: Rectangle {
                    radius: 8
                    color: row.highlighted ? Qt.alpha(Theme.colors.accent, 0.16)
                                           : row.hovered ? Qt.alpha(Theme.colors.textPrimary, 0.05) : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 10
                    SymbolImage {
                        name: row.symbol
                        size: 16
                        color: row.highlighted ? Theme.colors.accent : Theme.colors.textSecondary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: row.title
                        font: Theme.fonts.body
                        color: Theme.colors.textPrimary
                        elide: Text.ElideRight
                    }
                }
                onClicked: root.viewModel.selectSection(section)
            }
        }

        SidebarRecordButtonStyle {
            objectName: "root.record"
            Layout.fillWidth: true
            Layout.margins: 4
            text: qsTr("Record")
            icon.name: root.viewModel.recordSymbol
            Accessible.description: qsTr("Opens the recording screen")
            onClicked: root.viewModel.showRecordScreen()
        }
    }
}
