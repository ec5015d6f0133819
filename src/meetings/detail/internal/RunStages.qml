import QtQuick
import Tessaro.Meetings
// Tessaro.Processing comes with Tessaro.Meetings; importing it again makes Tessaro.MeetingViews ambiguous.

// The stages of the meeting's run (live, or of the failed run) as its processing states show them;
// nothing while there are none.
Loader {
    id: loader

    required property MeetingDetailViewModel detail

    active: detail.stages !== null && detail.stages.hasRows
    visible: active
    sourceComponent: ProcessingStagesView {
        model: loader.detail.stages.stages
    }
}
