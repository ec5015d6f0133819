import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// The banner above the tabs that says the minutes were written in another language than the
// transcript, with the way to translate the meeting.
Item {
    id: root

    /// The notice's state.
    required property MinutesLanguageNoticeModel notice

    objectName: "meeting.minutesLanguage"
    visible: notice.shown
    implicitHeight: visible ? row.implicitHeight + 32 : 0
    Accessible.role: Accessible.Grouping
    Accessible.name: notice.text

    CristalGlassModifier {
        anchors.fill: parent
        cornerRadius: 18
    }

    RowLayout {
        id: row
        x: 16
        y: 16
        width: root.width - 32
        spacing: 12

        SymbolImage {
            Layout.alignment: Qt.AlignTop
            name: "character.bubble"
            size: Theme.fonts.headline.pixelSize
            color: Theme.colors.accent
        }
        Text {
            Layout.fillWidth: true
            text: root.notice.text
            font: Theme.fonts.body
            color: Theme.colors.textPrimary
            wrapMode: Text.Wrap
        }
        DSButtonStyle {
            objectName: "meeting.minutesLanguage.translate"
            Layout.alignment: Qt.AlignTop
            variant: "secondary"
            text: qsTr("Translate")
            enabled: !root.notice.translating
            onClicked: root.notice.translate()
        }
    }
}
