#pragma once

#include "app/AppState.h"

namespace tessaro {

class RecordingViewModel;

/// Lets the central state follow a live recording session: its phase, seen the way the shell
/// needs it, and every change of it announced to the state's observers.
class RecordingSessionAdapter final : public RecordingSessionState {
public:
    RecordingSessionAdapter(RecordingViewModel& session, AppState& appState);
    ~RecordingSessionAdapter() override;

    Phase phase() const override;
    void stop() override;

private:
    RecordingViewModel& m_session;
    AppState& m_appState;
};

} // namespace tessaro
