import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// Under the recording card: a running translation's progress with Cancel, or, once a translation
// exists, the switch between the stored and the translated texts. Takes no room otherwise.
Item {
    id: bar

    /// The meeting's screen.
    required property MeetingDetailViewModel detail
    // Null once the screen's view model is gone, while the view is torn down.
    readonly property MeetingTranslationBar model: detail ? detail.actions.translation : null
    readonly property string mode: model ? model.mode : "absent"

    objectName: "meeting.translationBar"

    visible: mode !== "absent"
    implicitWidth: mode === "progress" ? progressRow.implicitWidth + 24 : toggle.implicitWidth
    implicitHeight: !visible ? 0 : (mode === "progress" ? progressRow.implicitHeight + 24 : toggle.implicitHeight)

    CristalGlassModifier {
        anchors.fill: parent
        visible: bar.mode === "progress"
        cornerRadius: 14
    }

    RowLayout {
        id: progressRow
        objectName: "meeting.translation.progress"
        visible: bar.mode === "progress"
        x: 12
        y: 12
        width: bar.width - 24
        spacing: 8
        Accessible.name: qsTr("Translating…")

        Rectangle {
            Layout.preferredWidth: 200
            Layout.maximumWidth: 200
            implicitHeight: 4
            radius: 2
            color: Theme.colors.border

            Rectangle {
                width: parent.width * (bar.model ? bar.model.progress : 0)
                height: parent.height
                radius: 2
                color: Theme.colors.accent
            }
        }
        Text {
            text: qsTr("Translating…")
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
        }
        DSButtonStyle {
            objectName: "meeting.translation.cancel"
            variant: "secondary"
            text: qsTr("Cancel")
            onClicked: if (bar.model) bar.model.cancelTranslation()
        }
        Item { Layout.fillWidth: true }
    }

    LiquidSegmentedPicker {
        id: toggle
        objectName: "meeting.translation.toggle"
        visible: bar.mode === "toggle"
        width: implicitWidth
        options: [false, true]
        selection: bar.model ? bar.model.showsTranslation : false
        labelFor: function (option) { return option ? (bar.model ? bar.model.translatedTitle : "") : qsTr("Original") }
        Accessible.name: qsTr("Shown text")
        onActivated: option => { if (bar.model) bar.model.showsTranslation = option }
    }
}
