import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A moment of the recording named in minutes or a summary: a small label in the readable accent colour
// that, when the screen can seek, is a button going to that moment.
T.AbstractButton {
    id: chip

    /// The chip's text, as "01:15" or "1:02:03".
    required property string label
    /// The moment, seconds, exactly as written (not cut to the label's whole seconds).
    required property real time
    /// The spoken name of the button: "Go to 01:15".
    property string seekLabel: ""
    /// The screen can seek: the chip is a button that emits `seek`.
    property bool seekable: false

    signal seek(real seconds)

    objectName: "minutes.timestampChip"
    enabled: seekable
    hoverEnabled: seekable
    focusPolicy: seekable ? Qt.TabFocus : Qt.NoFocus
    implicitWidth: labelText.implicitWidth
    implicitHeight: labelText.implicitHeight
    Accessible.role: seekable ? Accessible.Button : Accessible.StaticText
    Accessible.name: seekable ? seekLabel : label
    Controls.ToolTip.visible: seekable && hovered
    Controls.ToolTip.delay: 600
    Controls.ToolTip.text: qsTr("Go to this moment in the transcript")

    onClicked: chip.seek(chip.time)

    contentItem: Text {
        id: labelText
        text: chip.label
        textFormat: Text.PlainText
        font: Theme.fonts.captionMonospacedDigits
        color: Theme.colors.accentText
        opacity: chip.pressed ? 0.6 : 1
    }
    background: null

    HoverHandler {
        enabled: chip.seekable
        cursorShape: Qt.PointingHandCursor
    }
}
