import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings
import "internal"

// The sheet in which the user manages the reference documents of one meeting: the list, attaching
// picked files, removing one, and regenerating the deliverables with them. Its presenter closes it
// when the model asks.
Item {
    id: sheet

    /// The sheet's state and verbs, built by its presenter.
    required property MeetingDocumentsSheetModel model

    objectName: "meeting.documents.sheet"
    implicitWidth: 520
    implicitHeight: content.implicitHeight + 48

    CristalAurora {
        anchors.fill: parent
        frozen: false
        drifts: false
        intensity: 0.45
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
            text: qsTr("Documents")
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("PDF, TXT, Markdown or RTF. The text is extracted on this device and used as a reference when generating the summary and answering questions. The original file stays on this device.")
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
            wrapMode: Text.Wrap
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: sheet.model.isEmpty ? 80 : Math.max(80, Math.min(280, list.contentHeight))
            radius: 14
            color: Qt.alpha(Theme.colors.surface, 0.72)
            border.color: Theme.colors.border
            border.width: 1
            clip: true

            Text {
                anchors.centerIn: parent
                visible: sheet.model.isEmpty
                text: qsTr("No documents attached yet.")
                font: Theme.fonts.callout
                color: Theme.colors.textSecondary
            }

            ListView {
                id: list
                objectName: "meeting.documents.list"
                anchors.fill: parent
                visible: !sheet.model.isEmpty
                model: sheet.model.documents
                boundsBehavior: Flickable.StopAtBounds
                Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }
                delegate: DocumentRow {
                    width: ListView.view.width
                    onRemoveClicked: sheet.model.remove(index)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            DSButtonStyle {
                objectName: "meeting.documents.attach"
                variant: "secondary"
                text: qsTr("Attach document…")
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
                text: qsTr("Reading document…")
                font: Theme.fonts.caption
                color: Theme.colors.textSecondary
            }
            Item { Layout.fillWidth: true }
            DSButtonStyle {
                objectName: "meeting.documents.regenerate"
                visible: sheet.model.showsRegenerate
                variant: "secondary"
                text: qsTr("Regenerate with documents")
                Controls.ToolTip.visible: hovered
                Controls.ToolTip.text: qsTr("Generates the summary and minutes again using the documents as a reference. Your manual edits are not overwritten without confirmation.")
                onClicked: sheet.model.regenerate()
            }
            DSButtonStyle {
                objectName: "meeting.documents.done"
                variant: "primary"
                text: qsTr("Done")
                onClicked: sheet.model.done()
            }
        }
    }

    FileDialog {
        id: picker
        objectName: "meeting.documents.picker"
        title: qsTr("Attach document")
        nameFilters: sheet.model.nameFilters
        fileMode: FileDialog.OpenFiles
        onAccepted: sheet.model.attach(selectedFiles)
    }

    DSDialog {
        id: alert
        objectName: "meeting.documents.alert"
        title: qsTr("Some documents could not be attached")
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
            confirmObjectName: "meeting.documents.alert.ok"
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
        enabled: !alert.visible
        onActivated: sheet.model.done()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !alert.visible
        onActivated: sheet.model.done()
    }
}
