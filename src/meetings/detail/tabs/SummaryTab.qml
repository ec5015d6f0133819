import QtQuick
import Tessaro.Meetings

// The summary section of a meeting's detail screen, below the section picker.
SummaryTabContent {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.summary"
    tab: detail.tabs.summary
}
