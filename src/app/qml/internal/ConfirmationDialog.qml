import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A modal question with a destructive confirmation and a cancel button.
T.Popup {
    id: dialog

    property string title
    property string message
    property string confirmText
    property string confirmObjectName
    signal confirmed()

    anchors.centerIn: T.Overlay.overlay
    modal: true
    // Escape cancels only while the dialog has the keyboard.
    focus: true
    padding: 24
    width: 380
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    // The popup drives the dimmer's opacity itself: the tint carries the transparency.
    T.Overlay.modal: Rectangle {
        color: Qt.alpha(Theme.colors.brandMidnight, 0.25)
    }

    background: DSElevationModifier {
        level: "card"
        cornerRadius: 18
    }

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            Layout.fillWidth: true
            text: dialog.title
            color: Theme.colors.textPrimary
            font: Theme.fonts.headline
            wrapMode: Text.WordWrap
        }
        Text {
            Layout.fillWidth: true
            text: dialog.message
            color: Theme.colors.textSecondary
            font: Theme.fonts.callout
            wrapMode: Text.WordWrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 10
            DSButtonStyle {
                variant: "secondary"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            CristalCapsuleButtonStyle {
                objectName: dialog.confirmObjectName
                text: dialog.confirmText
                fill: Theme.colors.danger
                foreground: Theme.colors.onAccent
                onClicked: {
                    dialog.close()
                    dialog.confirmed()
                }
            }
        }
    }
}
