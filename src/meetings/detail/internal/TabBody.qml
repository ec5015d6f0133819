import QtQuick
import Tessaro.DesignSystem
import Tessaro.Meetings

// The shown section of the meeting, or its empty state while it has nothing to show yet. Only the
// shown section is made.
Item {
    id: body

    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody"

    DSEmptyState {
        anchors.fill: parent
        anchors.margins: 24
        objectName: "meeting.emptyState." + body.detail.displayedTab
        visible: body.detail.tabIsEmpty
        systemImage: body.detail.emptySymbol
        title: body.detail.emptyTitle
        message: body.detail.emptyMessage
    }
    Loader {
        anchors.fill: parent
        active: !body.detail.tabIsEmpty
        sourceComponent: {
            switch (body.detail.displayedTab) {
            case "interview": return interviewTab
            case "transcript": return transcriptTab
            case "timeline": return timelineTab
            case "keyPoints": return keyPointsTab
            case "insights": return insightsTab
            case "moments": return momentsTab
            case "minutes": return minutesTab
            case "actionItems": return actionItemsTab
            case "decisions": return decisionsTab
            default: return summaryTab
            }
        }
    }

    Component { id: summaryTab; SummaryTab { detail: body.detail } }
    Component { id: interviewTab; InterviewTab { detail: body.detail } }
    Component { id: transcriptTab; TranscriptTab { detail: body.detail } }
    Component { id: timelineTab; TimelineTab { detail: body.detail } }
    Component { id: keyPointsTab; KeyPointsTab { detail: body.detail } }
    Component { id: insightsTab; InsightsTab { detail: body.detail } }
    Component { id: momentsTab; MomentsTab { detail: body.detail } }
    Component { id: minutesTab; MinutesTab { detail: body.detail } }
    Component { id: actionItemsTab; ActionItemsTab { detail: body.detail } }
    Component { id: decisionsTab; DecisionsTab { detail: body.detail } }
}
