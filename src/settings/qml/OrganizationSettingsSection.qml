import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The "Organization" card: one read-only row per setting the organisation fixes, then the
// managed-by label when there is at least one.
Frame {
    id: root

    // The section's OrganizationSettingsModel, built by the application.
    required property var settingsModel

    objectName: "settings.organization"

    ColumnLayout {
        width: root.availableWidth
        spacing: 8

        Label {
            text: qsTr("Organization")
            font.bold: true
            Accessible.role: Accessible.Heading
        }

        Repeater {
            model: root.settingsModel

            delegate: RowLayout {
                id: row

                required property string settingId
                required property string title
                required property string value

                objectName: "settings.managed." + settingId
                spacing: 8
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: title + ": " + value

                Image {
                    source: "lock.svg"
                    sourceSize: Qt.size(titleLabel.font.pixelSize, titleLabel.font.pixelSize)
                    Layout.alignment: Qt.AlignVCenter
                    Accessible.ignored: true
                }

                Label {
                    id: titleLabel

                    text: row.title
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }

                TextEdit {
                    text: row.value
                    readOnly: true
                    selectByMouse: true
                    color: titleLabel.palette.placeholderText
                    font: titleLabel.font
                    Accessible.ignored: true
                }
            }
        }

        ManagedByOrganizationLabel {
            visible: root.settingsModel.hasManagedSettings
            Layout.fillWidth: true
        }
    }
}
