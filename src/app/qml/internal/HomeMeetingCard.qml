import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.MeetingViews

// A recent meeting: its meeting card on glass. Pressing shrinks it slightly, or dims it when
// motion is reduced.
T.AbstractButton {
    id: root

    required property int index
    required property string meetingId
    required property var card

    objectName: "home.recent." + meetingId
    implicitHeight: meetingCard.implicitHeight + 24
    scale: down && !Theme.reduceMotion ? 0.97 : 1
    opacity: down && Theme.reduceMotion ? 0.8 : 1
    Accessible.role: Accessible.Button
    Accessible.name: card.title
    Accessible.description: meetingCard.Accessible.description

    DSAnimationModifier on scale { motion: "cardSpring" }

    background: CristalGlassModifier {
        cornerRadius: 18
    }

    contentItem: Item {}

    MeetingCard {
        id: meetingCard
        x: 12
        y: 12
        width: root.width - 24
        content: root.card
        style: "row"
        isPressed: root.down
    }
}
