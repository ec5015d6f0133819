import QtQuick

// Speaks the screen's announcements through the screen reader. Qt 6.4 has no announcement call, so
// each one is an alert that appears afresh with the text as its name. It draws nothing.
Item {
    id: root

    property string text

    function speak(text) {
        root.text = text
        root.visible = false
        root.visible = true
    }

    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text
}
