#pragma once

#include "app/AppState.h"

namespace tessaro {

class RecordingSession;

/// Lets the central state follow a live recording session: its phase, seen the way the shell
/// needs it, and every change of it announced to the state's observers.
class RecordingSessionAdapter final : public RecordingSessionState {
public:
    RecordingSessionAdapter(RecordingSession& session, AppState& appState);
    ~RecordingSessionAdapter() override;

    Phase phase() const override;
    void stop() override;

private:
    RecordingSession& m_session;
    AppState& m_appState;
};

} // namespace tessaro
