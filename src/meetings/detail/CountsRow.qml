import QtQuick
import QtQuick.Layouts
import Tessaro.MeetingViews
import Tessaro.Meetings

// Three pills at the top of the summary section: decisions, tasks and open questions, each
// opening its section.
RowLayout {
    id: row

    required property MeetingCountsRow counts

    /// The pill of `tab` ("decisions", "actionItems" or "insights") was pressed.
    signal tabRequested(string tab)

    spacing: 8

    MeetingGlassPillButton {
        objectName: "meeting.counts.decisions"
        text: row.counts.decisionsText
        onClicked: row.tabRequested("decisions")
    }
    MeetingGlassPillButton {
        objectName: "meeting.counts.tasks"
        text: row.counts.tasksText
        onClicked: row.tabRequested("actionItems")
    }
    MeetingGlassPillButton {
        objectName: "meeting.counts.questions"
        text: row.counts.questionsText
        onClicked: row.tabRequested("insights")
    }
    // The pills keep to the leading edge however wide the column is.
    Item {
        Layout.fillWidth: true
    }
}
