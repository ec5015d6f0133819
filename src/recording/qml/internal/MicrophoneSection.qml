import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Recording

// The microphone of the next recording: the device, its gain and, while the meter runs, its level.
ColumnLayout {
    id: root

    /// The record screen's view model.
    required property RecordScreenModel model

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        SymbolImage {
            name: "mic.fill"
            size: 18
            color: Theme.colors.accent
        }
        Text {
            text: qsTr("Microphone")
            font: Theme.fonts.headline
            color: Theme.colors.textPrimary
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
        DSComboBox {
            objectName: "record.microphone"
            Layout.maximumWidth: 240
            Layout.preferredWidth: 240
            model: root.model.devices
            textRole: "name"
            valueRole: "uid"
            currentIndex: root.model.selectedDeviceIndex
            Accessible.name: qsTr("Microphone")
            onActivated: index => root.model.chooseDevice(index)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        SymbolImage {
            name: "dial.medium"
            size: 18
            color: Theme.colors.textSecondary
        }
        DSSlider {
            objectName: "record.gain"
            Layout.fillWidth: true
            from: 0.25
            to: 2.0
            stepSize: 0.05
            value: root.model.gain
            Accessible.name: qsTr("Microphone gain")
            onMoved: root.model.setGain(value)
        }
        Text {
            Layout.preferredWidth: 48
            horizontalAlignment: Text.AlignRight
            text: root.model.gainText
            font.family: Theme.fonts.captionMonospacedDigits.family
            font.pixelSize: Theme.fonts.captionMonospacedDigits.pixelSize
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
        CristalButtonStyle {
            kind: "glass"
            text: qsTr("Reset")
            enabled: root.model.canResetGain
            onClicked: root.model.resetGain()
        }
    }

    MicrophoneLevelRow {
        Layout.fillWidth: true
        visible: root.model.meterShown
        levels: root.model.levels
        verdict: root.model.levelVerdict
        tone: root.model.levelTone
    }

    Text {
        Layout.fillWidth: true
        text: qsTr("Lower it if your voice sounds too loud or distorted in recordings. Takes effect immediately, even while recording.")
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.WordWrap
    }
}
