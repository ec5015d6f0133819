import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// The "Appearance" card: light, dark or the desktop's own appearance, and the reduced motion and
// transparency switches. Each choice is stored at once, and every window follows it.
SettingsCard {
    id: root

    /// The application's appearance choices, as the design system reads them (`Theme.settings`).
    required property AppearanceSettings appearance

    objectName: "settings.appearanceCard"
    title: qsTr("Appearance")

    CristalRowLabeledContentStyle {
        label: qsTr("Appearance")

        LiquidSegmentedPicker {
            objectName: "settings.appearance"
            // Shown once the row has its width: the picker's glass must never be drawn at no size.
            visible: root.width > 0
            options: ["system", "light", "dark"]
            selection: root.appearance.appearance
            labelFor: option => option === "light" ? qsTr("Light") : option === "dark" ? qsTr("Dark") : qsTr("System")
            segmentIdentifier: option => "settings.appearance." + option
            Accessible.name: qsTr("Appearance")
            onActivated: option => root.appearance.setAppearance(option)
        }
    }

    Text {
        Layout.fillWidth: true
        text: qsTr("System follows the light or dark mode set on your computer.")
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }

    // A click flips the switch itself; the stored choice is written and the switch bound to it again,
    // so that it keeps following the effective value.
    CristalRowToggleStyle {
        objectName: "settings.reduceMotion"
        text: qsTr("Reduce motion")
        checked: root.appearance.reduceMotion
        onToggled: {
            root.appearance.setReduceMotion(checked)
            checked = Qt.binding(() => root.appearance.reduceMotion)
        }
    }

    CristalRowToggleStyle {
        objectName: "settings.reduceTransparency"
        text: qsTr("Reduce transparency")
        checked: root.appearance.reduceTransparency
        onToggled: {
            root.appearance.setReduceTransparency(checked)
            checked = Qt.binding(() => root.appearance.reduceTransparency)
        }
    }
}
