import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// What stands under the header for the meeting's processing status: the section (under the minutes
// language notice or a banner), or in its place the progress, the stalled state or the failure card.
// Entering or leaving processing fades the new content in, rising 8 pixels (a fade alone under
// reduced motion).
Item {
    id: area

    required property MeetingDetailViewModel detail

    readonly property bool processing: detail.status === "processingTranscription" || detail.status === "processingAI"

    onProcessingChanged: {
        content.animates = false
        content.opacity = 0
        content.y = Theme.reduceMotion ? 0 : 8
        content.animates = true
        content.opacity = 1
        content.y = 0
    }

    Loader {
        id: content
        property bool animates: false
        width: area.width
        height: area.height
        DSAnimationModifier on opacity { motion: "cardAppear"; suspended: !content.animates }
        DSAnimationModifier on y { motion: "cardAppear"; suspended: !content.animates }
        sourceComponent: {
            switch (area.detail.statusContent) {
            case "progress": return progress
            case "stalled": return stalled
            case "failureCard": return failureCard
            case "minutesIncompleteBanner": return minutesIncomplete
            case "failedWithMinutesBanner": return failedWithMinutes
            default: return normal
            }
        }
    }

    Component {
        id: normal
        ColumnLayout {
            spacing: 0
            MinutesLanguageNotice {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: visible ? 16 : 0
                notice: area.detail.tabs.minutesLanguageNotice
            }
            TabBody {
                Layout.fillWidth: true
                Layout.fillHeight: true
                detail: area.detail
            }
        }
    }
    Component {
        id: minutesIncomplete
        ColumnLayout {
            spacing: 0
            ProcessingBanner {
                Layout.fillWidth: true
                detail: area.detail
                minutesIncomplete: true
            }
            TabBody {
                Layout.fillWidth: true
                Layout.fillHeight: true
                detail: area.detail
            }
        }
    }
    Component {
        id: failedWithMinutes
        ColumnLayout {
            spacing: 0
            ProcessingBanner {
                Layout.fillWidth: true
                detail: area.detail
                minutesIncomplete: false
            }
            TabBody {
                Layout.fillWidth: true
                Layout.fillHeight: true
                detail: area.detail
            }
        }
    }
    Component {
        id: progress
        ProgressState { detail: area.detail }
    }
    Component {
        id: stalled
        Flickable {
            contentHeight: stalledState.implicitHeight
            clip: true
            StalledState {
                id: stalledState
                width: parent.width
                detail: area.detail
            }
        }
    }
    Component {
        id: failureCard
        Flickable {
            contentHeight: card.implicitHeight
            clip: true
            FailureCard {
                id: card
                width: parent.width
                detail: area.detail
            }
        }
    }
}
