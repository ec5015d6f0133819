import QtQuick
import Tessaro.DesignSystem
import QtQuick.Window
import QtQuick.Templates as T
import "internal"

// The design system's button. "primary", "secondary" and "destructive" are text buttons in the
// bordered look (or on glass when floating), tinted with the accent or danger colour; "record" is the
// large round record button with its caption underneath, which fits a third of its container up to
// 72 px (scaled with the text size). While loading a spinner replaces the label (which keeps its
// space) and the button is disabled; a caller binding `enabled` itself must include !isLoading.
T.Button {
    id: control

    /// "primary", "secondary", "destructive" or "record".
    property string variant: "primary"
    /// For "record": whether a recording is running (stop symbol, danger tint).
    property bool isRecording: false
    /// Shows a spinner and ignores presses.
    property bool isLoading: false
    /// On glass instead of bordered; ignored by "record".
    property bool floating: false

    readonly property bool isRecord: variant === "record"
    readonly property bool appearsActive: Window.active
    readonly property color tint: variant === "destructive" || (isRecord && isRecording) ? Theme.colors.danger
                                                                                        : Theme.colors.accent
    readonly property color labelColor: variant === "primary" || isRecord
                                        ? (appearsActive ? Theme.colors.onAccent : Theme.colors.textPrimary)
                                        : variant === "secondary" ? Theme.colors.accentText : Theme.colors.danger
    readonly property real recordDiameter: Math.min((parent ? parent.width : 216) / 3, 72 * Theme.textScale)

    enabled: !isLoading
    font.family: Theme.fonts.body.family
    font.pixelSize: Theme.fonts.body.pixelSize
    font.weight: variant === "secondary" ? Font.Medium : Font.DemiBold
    leftPadding: isRecord ? 0 : 16
    rightPadding: leftPadding
    topPadding: isRecord ? 0 : 7
    bottomPadding: topPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: text

    contentItem: isRecord ? recordContent : textContent
    background: isRecord ? null : textBackground

    Item {
        id: textContent
        visible: !control.isRecord
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        Text {
            id: label
            anchors.fill: parent
            text: control.text
            font: control.font
            color: control.labelColor
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: control.isLoading ? 0 : 1
        }
        Spinner {
            anchors.centerIn: parent
            visible: control.isLoading
            diameter: 14
            color: control.labelColor
        }
    }

    Item {
        id: textBackground
        visible: !control.isRecord

        CristalGlassModifier {
            anchors.fill: parent
            visible: control.floating
            capsule: true
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: control.tint
            // Prominent (primary) is filled; the bordered look is a light wash of the tint.
            opacity: (control.variant === "primary" ? 1 : control.floating ? 0.10 : 0.14)
                     * (control.down ? 0.85 : control.hovered ? 0.92 : 1)
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            visible: control.variant === "primary"
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, control.floating ? 0.22 : 0.12) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        opacity: control.enabled ? 1 : 0.5
    }

    Column {
        id: recordContent
        visible: control.isRecord
        spacing: 8

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: control.recordDiameter
            height: width

            DropShadow {
                anchors.fill: parent
                cornerRadius: width / 2
                radius: 12
                offsetY: 6
                color: control.tint
                opacity: control.enabled ? 0.35 : 0
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: control.tint
                opacity: control.enabled ? (control.down ? 0.85 : 1) : 0.5
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.25) }
                    GradientStop { position: 0.6; color: "transparent" }
                }
            }
            SymbolImage {
                anchors.centerIn: parent
                visible: !control.isLoading
                name: "record.circle"
                size: Theme.fonts.largeTitle.pixelSize
                color: control.labelColor
                opacity: control.isRecording ? 0 : 1
                Behavior on opacity {
                    enabled: !Theme.reduceMotion
                    NumberAnimation { duration: Theme.motions.cardAppear.duration; easing: Theme.motions.cardAppear.easing }
                }
            }
            SymbolImage {
                anchors.centerIn: parent
                visible: !control.isLoading
                name: "stop.fill"
                size: Theme.fonts.largeTitle.pixelSize
                color: control.labelColor
                opacity: control.isRecording ? 1 : 0
                Behavior on opacity {
                    enabled: !Theme.reduceMotion
                    NumberAnimation { duration: Theme.motions.cardAppear.duration; easing: Theme.motions.cardAppear.easing }
                }
            }
            Spinner {
                anchors.centerIn: parent
                visible: control.isLoading
                diameter: 22
                color: control.labelColor
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.text
            font: control.font
            color: Theme.colors.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
