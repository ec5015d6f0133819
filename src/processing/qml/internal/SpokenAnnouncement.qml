import QtQuick

// Speaks a view's announcements through the screen reader. Qt 6.4 has no announcement call, so
// each one is an alert that appears afresh with the text as its name; screen readers read an
// alert when it is shown. It draws nothing.
Item {
    id: root

    /// The text to speak; `speak()` says it, also when it repeats.
    property string text

    function speak() {
        root.visible = false
        root.visible = true
    }

    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text
}
