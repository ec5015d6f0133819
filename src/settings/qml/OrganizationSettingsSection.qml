import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Settings

// The "Organization" card: one read-only row per setting the organisation fixes, then the
// managed-by label when there is at least one.
SettingsCard {
    id: root

    // The section's model, built by the application.
    required property OrganizationSettingsModel settingsModel

    objectName: "settings.organization"
    title: qsTr("Organization")

    Repeater {
        model: root.settingsModel

        delegate: RowLayout {
            id: row

            required property string settingId
            required property string title
            required property string value

            objectName: "settings.managed." + settingId
            spacing: 10
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: title + ": " + value

            SymbolImage {
                Layout.alignment: Qt.AlignVCenter
                name: "lock.fill"
                color: Theme.colors.textSecondary
                size: 14
            }

            Text {
                Layout.fillWidth: true
                text: row.title
                font: Theme.fonts.body
                color: Theme.colors.textPrimary
                elide: Text.ElideRight
            }

            TextEdit {
                text: row.value
                readOnly: true
                selectByMouse: true
                font: Theme.fonts.body
                color: Theme.colors.textSecondary
                Accessible.ignored: true
            }
        }
    }

    ManagedByOrganizationLabel {
        visible: root.settingsModel.hasManagedSettings
        Layout.fillWidth: true
    }
}
