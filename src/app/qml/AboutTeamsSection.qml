import QtQuick
import QtQuick.Layouts
import Tessaro.App
import "internal"

// The rows of the settings' About pane; the enclosing settings section supplies the container.
ColumnLayout {
    id: root

    required property AboutViewModel viewModel

    ShellColors { id: colors }

    spacing: 14

    component NoticeRow: RowLayout {
        id: notice
        required property string symbol
        required property string text
        Layout.fillWidth: true
        spacing: 10
        SymbolGlyph {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 20
            symbol: notice.symbol
            color: colors.accent
            font.pixelSize: 15
        }
        Text {
            Layout.fillWidth: true
            text: notice.text
            color: colors.textPrimary
            font.family: colors.bodyFamily
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }
    }

    NoticeRow {
        objectName: "settings.about.macOnly"
        symbol: "laptopcomputer"
        text: root.viewModel.exclusivityNotice
    }
    NoticeRow {
        objectName: "settings.about.aiNotice"
        symbol: "cpu"
        text: root.viewModel.aiNotice
    }
    LabeledValueRow {
        label: qsTr("Version")
        value: root.viewModel.version
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Text {
            text: qsTr("Support")
            color: colors.textPrimary
            font.family: colors.bodyFamily
            font.pixelSize: 14
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "settings.about.contact"
            text: root.viewModel.supportAddress
            color: colors.accent
            font.family: colors.bodyFamily
            font.pixelSize: 14
            font.underline: contactArea.containsMouse
            Accessible.role: Accessible.Link
            Accessible.name: text
            MouseArea {
                id: contactArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.viewModel.writeToSupport()
            }
        }
    }
    WhatsNewSettingsRow {
        Layout.fillWidth: true
        onClicked: root.viewModel.showWhatsNew()
    }
}
