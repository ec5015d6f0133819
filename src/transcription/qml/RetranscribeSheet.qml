import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Transcription
import "internal"

// The sheet in which the user confirms transcribing a meeting again from its recorded audio and
// picks the language: automatic detection or one variant, grouped by what this computer can do in
// it. Its presenter closes it when the model asks; the sheet only reports the choice.
Item {
    id: sheet

    /// The sheet's state and verbs, built by its presenter.
    required property RetranscribeSheetModel model

    objectName: "retranscribe.sheet"
    implicitWidth: Math.max(460, content.implicitWidth + 48)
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
            text: qsTr("Re-transcribe from audio?")
            wrapMode: Text.WordWrap
        }

        CristalRowLabeledContentStyle {
            label: qsTr("Transcription language")
            LanguagePicker {
                objectName: "retranscribe.language"
                options: sheet.model.options
                selectedIndex: sheet.model.selectedIndex
                Accessible.name: qsTr("Transcription language")
                onChosen: value => sheet.model.choose(value)
            }
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("The current transcript, summary and minutes will be replaced by a new transcription of the recorded audio, including any manual edits.")
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            DSButtonStyle {
                objectName: "retranscribe.cancel"
                variant: "secondary"
                text: qsTr("Cancel")
                onClicked: sheet.model.cancel()
            }
            Item { Layout.fillWidth: true }
            DSButtonStyle {
                objectName: "retranscribe.confirm"
                variant: "primary"
                text: qsTr("Re-transcribe and regenerate")
                onClicked: sheet.model.confirm()
            }
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: sheet.model.cancel()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: sheet.model.confirm()
    }
}
