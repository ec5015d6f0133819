import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls
import Tessaro.DesignSystem
import Tessaro.Recording
import "internal"

// The sheet in which the user gets the recording notice to the participants (to read out, copy
// into the call's chat or e-mail to the invitees) and records how they were told. Its presenter
// closes it; the sheet only reports the user's decision.
Item {
    id: sheet

    /// The consent presentation shown.
    required property RecordingConsentSheetModel model
    /// The label of the confirm button ("Start recording").
    required property string confirmTitle

    /// The user confirmed with a chosen method.
    signal confirmed()
    /// The user records without telling anyone.
    signal skipped()
    /// The user gave up.
    signal cancelled()

    objectName: "consent.sheet"
    implicitWidth: 520
    implicitHeight: content.implicitHeight + 48

    MacCristalBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        id: content
        x: 24
        y: 24
        width: sheet.width - 48
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            DSDisplayModifier {
                Layout.fillWidth: true
                style: "title"
                text: qsTr("Let everyone know this meeting is recorded")
                wrapMode: Text.WordWrap
            }
            Text {
                Layout.fillWidth: true
                text: sheet.model.subtitle
                font: Theme.fonts.callout
                // The aurora's violet disc sits behind this line: the secondary colour does not read on it.
                color: Theme.colors.textPrimary
                wrapMode: Text.WordWrap
            }
        }

        DirurerUrur {
            Layout.fillWidth: true
            padding: 12
            cornerRadius: 18

            CristalEyebrow {
                title: qsTr("Recording notice")
                bottomPadding: 8
            }
            TextEdit {
                objectName: "consent.notice"
                width: parent.width
                text: sheet.model.noticeText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font: Theme.fonts.body
                color: Theme.colors.textPrimary
                selectionColor: Theme.colors.ultramarine
                bottomPadding: 8
            }
            Row {
                spacing: 8

                SymbolButton {
                    objectName: "consent.copy"
                    text: sheet.model.copyLabel
                    symbol: sheet.model.copySymbol
                    Accessible.description: qsTr("Paste it in the Zoom, Meet or Teams chat.")
                    onClicked: sheet.model.copyNotice()
                }
                SymbolButton {
                    objectName: "consent.email"
                    visible: sheet.model.canEmail
                    text: sheet.model.emailLabel
                    symbol: "envelope"
                    Accessible.description: sheet.model.emailHelp
                    onClicked: sheet.model.emailNotice()
                }
            }
        }

        ColumnLayout {
            objectName: "consent.method"
            Layout.fillWidth: true
            spacing: 8

            CristalEyebrow {
                title: qsTr("How did you tell them?")
            }
            Repeater {
                model: [
                    { raw: "spoken", label: qsTr("I said it out loud") },
                    { raw: "email", label: qsTr("I sent it by email") },
                    { raw: "both", label: qsTr("Both") },
                ]
                Controls.RadioButton {
                    required property var modelData
                    objectName: "consent.method." + modelData.raw
                    text: modelData.label
                    checked: sheet.model.method === modelData.raw
                    font: Theme.fonts.body
                    padding: 2
                    palette.text: Theme.colors.textPrimary
                    palette.windowText: Theme.colors.textPrimary
                    palette.dark: Theme.colors.ultramarine
                    palette.base: Theme.colors.surface
                    onClicked: sheet.model.chooseMethod(modelData.raw)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            CristalButtonStyle {
                kind: "glass"
                text: qsTr("Cancel")
                onClicked: sheet.cancelled()
            }
            Item { Layout.fillWidth: true }
            CristalButtonStyle {
                objectName: "consent.skip"
                visible: sheet.model.canSkip
                kind: "glass"
                text: qsTr("Record without notice")
                onClicked: sheet.skipped()
            }
            CristalButtonStyle {
                objectName: "consent.confirm"
                kind: "primary"
                text: sheet.confirmTitle
                enabled: sheet.model.canConfirm
                onClicked: sheet.confirmed()
            }
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: sheet.cancelled()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: sheet.model.canConfirm
        onActivated: sheet.confirmed()
    }

    DSDialog {
        id: mailErrorDialog
        objectName: "consent.mailError"
        visible: sheet.model.mailError !== ""
        title: qsTr("Could not open Mail")

        Text {
            Layout.fillWidth: true
            text: sheet.model.mailError
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
        }
        buttons: DSDialogButtons {
            dialog: mailErrorDialog
            confirmTitle: qsTr("OK")
            cancelTitle: ""
        }
        // Any way of closing the alert dismisses the failure.
        onClosed: sheet.model.clearMailError()
    }
}
