import QtQuick
import Tessaro.DesignSystem

// Three glass cards naming what a meeting becomes (summary, action items, decisions). They rise into
// view once the headline has finished, 0.2 s apart, then float gently (6 px, 5 s period). With reduced
// motion they fade in together and stay still. Decoration only.
Column {
    id: root

    /// Whether the cards have entered.
    property bool appeared: false
    // Seconds since 1 January 2001 UTC, advanced 20 times a second while the cards float.
    property real clock: 0

    readonly property var items: [
        { title: qsTr("Summary"), systemImage: "doc.text", indent: 0 },
        { title: qsTr("Action items"), systemImage: "checkmark.square", indent: 56 },
        { title: qsTr("Decisions"), systemImage: "signpost.right", indent: 20 }
    ]
    readonly property bool floating: appeared && !Theme.reduceMotion && visible

    spacing: 16
    Accessible.ignored: true

    onVisibleChanged: if (visible) entrance.begin()
    Component.onCompleted: if (visible) entrance.begin()

    Timer {
        id: entrance

        function begin() {
            // Three verbs at 0.55 s each plus the first 0.3 s: the cards enter when the headline is done.
            interval = Theme.reduceMotion ? 0 : 3 * 550 + 300
            restart()
        }

        onTriggered: root.appeared = true
    }

    Timer {
        interval: 50
        repeat: true
        running: root.floating
        triggeredOnStart: true
        onTriggered: root.clock = Date.now() / 1000 - 978307200
    }

    Repeater {
        model: root.items
        delegate: Item {
            id: card

            required property var modelData
            required property int index
            objectName: "deliverable"
            readonly property real phase: 2 * Math.PI * (root.clock + index * 10 / 6) / 5
            property real entranceOffset: root.appeared || Theme.reduceMotion ? 0 : 20

            width: modelData.indent + 240
            height: body.height
            opacity: root.appeared ? 1 : 0

            Behavior on entranceOffset {
                SequentialAnimation {
                    PauseAnimation { duration: Theme.reduceMotion ? 0 : card.index * 200 }
                    NumberAnimation { duration: Theme.motions.cardSpring.duration; easing: Theme.motions.cardSpring.easing }
                }
            }
            Behavior on opacity {
                SequentialAnimation {
                    PauseAnimation { duration: Theme.reduceMotion ? 0 : card.index * 200 }
                    NumberAnimation { duration: Theme.motions.cardSpring.duration; easing: Theme.motions.cardSpring.easing }
                }
            }

            Item {
                id: body
                x: card.modelData.indent
                y: (root.floating ? -6 * Math.cos(card.phase) : 0) + card.entranceOffset
                width: 240
                height: row.implicitHeight + 24

                CristalGlassModifier {
                    anchors.fill: parent
                    cornerRadius: 18
                }
                Row {
                    id: row
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12

                    RerodevOvedIrav {
                        anchors.verticalCenter: parent.verticalCenter
                        systemImage: card.modelData.systemImage
                        size: 32
                        fill: Theme.colors.ultramarine
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.modelData.title
                        font: Theme.fonts.headline
                        color: Theme.colors.textPrimary
                    }
                }
            }
        }
    }
}
