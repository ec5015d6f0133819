import QtQuick
import Tessaro.Meetings

// The summary section of a meeting's detail screen, below the section picker.
SummaryTabContent {
    id: summary

    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.summary"
    tab: detail.tabs.summary
    countsRow: Component {
        CountsRow {
            counts: summary.detail.counts
            onTabRequested: tab => summary.detail.selectTab(tab)
        }
    }
}
