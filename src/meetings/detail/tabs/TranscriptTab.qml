import QtQuick
import Tessaro.Meetings

// The transcript section of a meeting's detail screen, below the section picker.
TranscriptTabContent {
    id: transcript

    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.transcript"
    tab: detail.tabs.transcript
    speakersNotice: Component {
        SpeakersFailureNotice { model: transcript.detail.deliverables.speakersNotice }
    }
}
