#include "app/view/HomeRecordingRequest.h"

#include "app/AppState.h"

namespace tessaro {

void requestRecording(AppState& appState, std::optional<UpcomingEvent> event, MeetingMode mode)
{
    appState.setSidebarSelection(SidebarSection::record);
    if (appState.isRecording())
        return; // the record section already shows the recording in progress
    // The record section starts on `quickRecordMode`, so the event must be in place before it.
    appState.setPendingEvent(std::move(event));
    appState.setQuickRecordMode(mode);
}

} // namespace tessaro
