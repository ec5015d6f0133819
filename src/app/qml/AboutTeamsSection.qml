import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.App

// The rows of the settings' About pane; the enclosing settings section supplies the container.
ColumnLayout {
    id: root

    required property AboutViewModel viewModel

    spacing: 14

    component NoticeRow: RowLayout {
        id: notice
        required property string symbol
        required property string text
        Layout.fillWidth: true
        spacing: 10
        SymbolImage {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            name: notice.symbol
            color: Theme.colors.accent
            size: 16
        }
        Text {
            Layout.fillWidth: true
            text: notice.text
            color: Theme.colors.textPrimary
            font: Theme.fonts.callout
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
    CristalRowLabeledContentStyle {
        label: qsTr("Version")
        TextEdit {
            text: root.viewModel.version
            readOnly: true
            selectByMouse: true
            color: Theme.colors.textSecondary
            font: Theme.fonts.body
            Accessible.name: qsTr("Version") + " " + text
        }
    }
    CristalRowLabeledContentStyle {
        label: qsTr("Support")
        Text {
            objectName: "settings.about.contact"
            text: root.viewModel.supportAddress
            color: Theme.colors.accentText
            font.family: Theme.fonts.body.family
            font.pixelSize: Theme.fonts.body.pixelSize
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
