import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Platform

// One model of a catalogue: its name and size, whether it is in use, and the verb that fits its state
// (install, cancel while downloading with its progress, use, remove).
RowLayout {
    id: row

    required property ModelListModel models
    required property string modelId
    required property string title
    required property string sizeText
    required property bool installed
    required property bool active
    required property bool installing
    required property real progress
    /// Starts the object names of the row and its controls ("speechModel" gives
    /// "speechModel.install.<id>"), so that each card's rows are told apart.
    property string namePrefix: "model"

    objectName: row.namePrefix + "." + modelId
    spacing: 10
    Layout.fillWidth: true

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Text {
            Layout.fillWidth: true
            //: %1 is a model's name ("Base"), %2 its download size ("148 MB")
            text: qsTr("%1 · %2").arg(row.title).arg(row.sizeText)
            font: Theme.fonts.body
            color: Theme.colors.textPrimary
            elide: Text.ElideRight
        }
        Text {
            visible: row.active || row.installing
            text: row.installing ? qsTr("Downloading…") : qsTr("In use")
            font: Theme.fonts.caption
            color: Theme.colors.textSecondary
        }
        Controls.ProgressBar {
            objectName: row.namePrefix + ".progress." + row.modelId
            visible: row.installing
            Layout.fillWidth: true
            from: 0
            to: 1
            value: row.progress
            Accessible.name: qsTr("Download progress")
            background: Rectangle {
                implicitHeight: 6
                radius: 3
                color: Theme.colors.textSecondary
                opacity: 0.2
            }
            contentItem: Item {
                implicitHeight: 6
                Rectangle {
                    width: parent.width * row.progress
                    height: parent.height
                    radius: 3
                    color: Theme.colors.accent
                }
            }
        }
    }

    DSButtonStyle {
        objectName: row.namePrefix + ".install." + row.modelId
        visible: !row.installed && !row.installing
        enabled: !row.models.busy
        variant: "secondary"
        text: qsTr("Install")
        onClicked: row.models.install(row.modelId)
    }
    DSButtonStyle {
        objectName: row.namePrefix + ".cancel." + row.modelId
        visible: row.installing
        variant: "secondary"
        text: qsTr("Cancel")
        onClicked: row.models.cancelInstall()
    }
    DSButtonStyle {
        objectName: row.namePrefix + ".use." + row.modelId
        visible: row.installed && !row.active
        variant: "secondary"
        text: qsTr("Use")
        onClicked: row.models.choose(row.modelId)
    }
    DSButtonStyle {
        objectName: row.namePrefix + ".remove." + row.modelId
        visible: row.installed
        variant: "destructive"
        text: qsTr("Remove")
        onClicked: row.models.remove(row.modelId)
    }
}
