import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// The sheet of questions about all meetings. It hosts the questions view given in `questionsView`
// (which calls `momentOpened` when the user follows a cited moment); without one it says that
// questions cannot be asked in this version. Escape closes it.
T.Popup {
    id: sheet

    /// The questions view; null while this version has none.
    property Component questionsView: null

    /// A cited moment was followed: the meeting and the time in seconds.
    signal momentOpened(string meetingId, real seconds)

    objectName: "meetings.askAllSheet"
    anchors.centerIn: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 24
    width: Math.max(320, Math.min(640, (parent ? parent.width : 640) - 48))
    height: Math.max(280, Math.min(560, (parent ? parent.height : 560) - 48))

    T.Overlay.modal: Rectangle { color: Qt.alpha("black", Theme.dark ? 0.45 : 0.28) }
    background: DSPopupSurface { cornerRadius: 18 }

    contentItem: ColumnLayout {
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            DSDisplayModifier {
                Layout.fillWidth: true
                style: "headline"
                text: qsTr("Ask all meetings")
            }
            DSButtonStyle {
                objectName: "meetings.askAllSheet.done"
                variant: "secondary"
                text: qsTr("Done")
                onClicked: sheet.close()
            }
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: sheet.questionsView ?? unavailable
        }

        Component {
            id: unavailable
            DSEmptyState {
                systemImage: "bubble.left"
                title: qsTr("Questions are not available yet")
                message: qsTr("Asking questions about all your meetings comes with a later version of Velmora.")
            }
        }
    }
}
