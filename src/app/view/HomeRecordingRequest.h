#pragma once

#include "calendar/UpcomingEvent.h"
#include "store/MeetingEnums.h"

#include <optional>

namespace tessaro {

class AppState;

/// The one way the home screen asks for a recording: it selects the record section and, unless a
/// recording is already in progress there, hands it the event and then the meeting type, which
/// the record section takes as its cue to start.
void requestRecording(AppState& appState, std::optional<UpcomingEvent> event, MeetingMode mode);

} // namespace tessaro
