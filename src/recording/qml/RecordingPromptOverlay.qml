import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording
import "internal"

// The who-is-speaking card floated over the window while a recording asks who is speaking. It
// also tells the model when the application comes to the front or leaves it, so that the question
// moves to a notification and back.
Item {
    id: root

    /// The recording's question.
    required property RecordingPromptOverlayModel model

    implicitWidth: 300 + 32
    implicitHeight: card.implicitHeight + 32

    Connections {
        target: Qt.application
        function onStateChanged() { root.model.applicationActivityChanged() }
    }

    WhoIsSpeakingCard {
        id: card
        objectName: "recording.whoIsSpeaking"
        x: 16
        y: 16 + (root.model.shown || Theme.reduceMotion ? 0 : 8)
        width: 300
        speakerLabel: root.model.speakerLabel
        // A new question starts with an empty field.
        question: root.model.speakerID
        opacity: root.model.shown ? 1 : 0
        visible: opacity > 0
        DSAnimationModifier on opacity { motion: "cardAppear" }
        DSAnimationModifier on y { motion: "cardAppear" }
        onAnswered: name => root.model.answer(name)
        onDismissed: root.model.dismiss()
    }
}
