import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.Meetings
import Tessaro.Transcription
import "internal"

// The detail screen of one meeting: the toolbar of commands on the whole meeting, the header with the
// section picker, and below it the content the meeting's processing status calls for, normally the
// chosen section. Its dialogs and alerts follow the view model's state. A deleted meeting shows
// nothing.
Item {
    id: root

    required property MeetingDetailViewModel detail

    objectName: "meeting.detail"
    Component.onCompleted: detail.appear()
    // The list may show another meeting's screen in this view (a link to a related meeting): its
    // content comes back for the new view model, which appears in turn.
    onDetailChanged: {
        content.live = detail !== null
        if (detail)
            detail.appear()
    }
    // The view model may be gone first when its owner lets it go before the view.
    Component.onDestruction: if (detail) detail.disappear()
    // The view of the view model's parts exists only while they do: when the view model goes
    // first, its `closing` tears the content down before any part is gone, so that no binding
    // reads a part that no longer exists.
    Loader {
        id: content
        property bool live: true
        anchors.fill: parent
        active: live && root.detail !== null
        sourceComponent: Item {
            CristalAurora {
                anchors.fill: parent
                visible: root.detail.isAvailable
                intensity: 0.75
                drifts: false
                frozen: root.detail.status === "recording"
            }

            ColumnLayout {
                anchors.fill: parent
                visible: root.detail.isAvailable
                spacing: 0

                DetailToolbar {
                    Layout.alignment: Qt.AlignRight
                    Layout.topMargin: 12
                    Layout.rightMargin: 24
                    Layout.leftMargin: 24
                    detail: root.detail
                }
                MeetingHeader {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 16
                    Layout.bottomMargin: 8
                    detail: root.detail
                }
                StatusContent {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    detail: root.detail
                }
            }

            // Photos dragged onto the screen are attached to the meeting.
            DropArea {
                id: photoDrop
                objectName: "meeting.photoDrop"
                anchors.fill: parent
                enabled: root.detail.isAvailable
                onDropped: drop => {
                    root.detail.actions.attachments.attachDroppedPhotos(drop.urls)
                    drop.accept(Qt.CopyAction)
                }
            }
            Rectangle {
                objectName: "meeting.photoDrop.overlay"
                anchors.fill: parent
                anchors.margins: 12
                visible: photoDrop.containsDrag || root.detail.actions.attachments.attachingPhotos
                radius: 18
                color: Qt.alpha(Theme.colors.accent, 0.1)
                border.color: Theme.colors.accent
                border.width: 2

                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    visible: !root.detail.actions.attachments.attachingPhotos
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "photo.badge.plus"
                        color: Theme.colors.accent
                        size: 22
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Drop to attach the photo to this meeting")
                        font: Theme.fonts.title3Medium
                        color: Theme.colors.accent
                    }
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    visible: root.detail.actions.attachments.attachingPhotos
                    Controls.BusyIndicator {
                        anchors.verticalCenter: parent.verticalCenter
                        running: parent.visible
                        implicitWidth: 22
                        implicitHeight: 22
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Reading photo…")
                        font: Theme.fonts.headline
                        color: Theme.colors.textPrimary
                    }
                }
            }

            SpokenAnnouncement {
                id: spoken
            }
            Connections {
                target: root.detail
                function onAnnounced(text) { spoken.speak(text) }
            }
            Connections {
                target: root.detail.completion
                function onAnnounced() { spoken.speak(root.detail.completion.announcement) }
            }
            // The Edit menu's "Edit summary" opens the same editor as the summary tab; "Edit
            // minutes" opens the minutes editor among the screen's sheets.
            Connections {
                target: root.detail.actions.commands
                function onSummaryEditRequested() { root.detail.tabs.summary.editSummary() }
                function onMinutesEditRequested() { root.detail.actions.sheets.editMinutes() }
            }

            FlagDialog {
                objectName: "meeting.deleteConfirmation"
                wanted: root.detail.confirmDelete
                title: qsTr("Delete this meeting?")
                message: qsTr("The recording, transcript and minutes will be permanently deleted.")
                confirmTitle: qsTr("Delete")
                confirmObjectName: "meeting.deleteConfirmation.delete"
                onAccepted: root.detail.deleteMeeting()
                onClosed: root.detail.confirmDelete = false
            }
            FlagDialog {
                objectName: "meeting.regenerateConfirmation"
                wanted: root.detail.confirmRegenerate
                title: qsTr("Regenerate deliverables?")
                message: qsTr("You edited the summary or minutes by hand. Regenerating will overwrite those edits. The transcript is never affected.")
                confirmTitle: qsTr("Regenerate and overwrite edits")
                confirmObjectName: "meeting.regenerateConfirmation.confirm"
                onAccepted: root.detail.regenerateOverwritingEdits()
                onClosed: root.detail.confirmRegenerate = false
            }

            Controls.Popup {
                id: retranscribePopup
                readonly property bool wanted: root.detail.retranscribeSheet !== null
                objectName: "meeting.retranscribe"
                parent: T.Overlay.overlay
                anchors.centerIn: parent
                modal: true
                focus: true
                padding: 0
                closePolicy: Controls.Popup.CloseOnEscape
                T.Overlay.modal: Rectangle { color: Qt.alpha("black", Theme.dark ? 0.45 : 0.28) }
                background: Rectangle {
                    radius: 18
                    color: Theme.colors.auroraBackground
                }
                onWantedChanged: wanted ? open() : close()
                onClosed: root.detail.dismissRetranscribe()
                contentItem: Loader {
                    active: retranscribePopup.wanted
                    sourceComponent: RetranscribeSheet {
                        model: root.detail.retranscribeSheet
                    }
                }
            }

            // Opened from the edit menu over whichever section is shown.
            SummaryEditorSheet {
                editor: root.detail.tabs.summary.summaryBeingEdited
            }

            MeetingDetailSheets {
                detail: root.detail
            }

            DSConfirmationDialog {
                id: accessOff
                // The target it was opened for: closing clears the view model's.
                property string target
                readonly property bool wanted: root.detail.deniedAccess !== ""
                objectName: "meeting.accessOff"
                title: target === "calendar" ? qsTr("Calendar access is off") : qsTr("To-do access is off")
                message: target === "calendar"
                         ? qsTr("Velmora doesn't have access to Calendar. You can allow it in Settings.")
                         : qsTr("Velmora doesn't have access to your to-dos. You can allow it in Settings.")
                confirmTitle: qsTr("Open Settings")
                confirmObjectName: "meeting.accessOff.openSettings"
                onWantedChanged: {
                    if (wanted) {
                        target = root.detail.deniedAccess
                        open()
                    } else {
                        close()
                    }
                }
                onAccepted: root.detail.openAccessSettings(target)
                onClosed: root.detail.dismissDeniedAccess()
            }
            Alert {
                objectName: "meeting.remindersNotice"
                wanted: root.detail.remindersNotice !== ""
                title: qsTr("Added as a to-do")
                message: root.detail.remindersNotice
                onDismissed: root.detail.dismissRemindersNotice()
            }
            Alert {
                objectName: "meeting.actionError"
                wanted: root.detail.hasActionError
                title: qsTr("Something went wrong")
                message: root.detail.actionError
                onDismissed: root.detail.dismissActionError()
            }
        }
    }
    Connections {
        target: root.detail
        function onClosing() { content.live = false }
    }

    // A dialog or sheet shown while its flag of the view model is set; closing it clears the flag.
    component FlagDialog: DSConfirmationDialog {
        id: dialog
        property bool wanted: false
        destructive: true
        onWantedChanged: wanted ? open() : close()
        Component.onCompleted: if (wanted) open()
    }
    // An alert with one "OK" button, shown while `wanted`.
    component Alert: DSDialog {
        id: alert
        property bool wanted: false
        property string message
        signal dismissed()
        onWantedChanged: wanted ? open() : close()
        Component.onCompleted: if (wanted) open()
        onClosed: dismissed()
        Text {
            Layout.fillWidth: true
            visible: alert.message !== ""
            text: alert.message
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
        }
        buttons: DSDialogButtons {
            dialog: alert
            cancelTitle: ""
            confirmTitle: qsTr("OK")
            confirmObjectName: alert.objectName + ".ok"
        }
    }
}
