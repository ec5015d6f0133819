#pragma once

#include "app/AppState.h"
#include "recording/AudioCaptureService.h"
#include "recording/AudioInputDevices.h"
#include "recording/CapturePermissions.h"
#include "recording/MicrophoneLevelMonitor.h"
#include "recording/NoticeSharing.h"
#include "recording/RecordingConsent.h"
#include "recording/view/RecordingConsentFlow.h"
#include "recording/view/LiveRecordingScreenModel.h"
#include "recording/view/RecordScreenModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaro {

class RecordingSessionAdapter;
class RecordingViewModel;

/// The record section of the main window: the launcher while no recording runs, the live
/// recording screen while one does. Owns the capture service and the one live session.
class RecordSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")
    /// The launcher: mode, microphone, readiness, start and import.
    Q_PROPERTY(tessaro::RecordScreenModel* launcher READ launcher CONSTANT)
    /// The live recording screen; null while no session was started.
    Q_PROPERTY(tessaro::LiveRecordingScreenModel* live READ live NOTIFY liveChanged)
    /// Whether the section shows the live screen rather than the launcher. It turns false before
    /// the live screen's models go, so that no view of them outlives them.
    Q_PROPERTY(bool showsLive READ showsLive NOTIFY showsLiveChanged)

public:
    /// `forceConsent`: the organisation requires asking for recording consent before every recording.
    RecordSection(AppState& appState, bool forceConsent, QObject* parent = nullptr);
    ~RecordSection() override;

    RecordScreenModel* launcher() const { return m_launcher.get(); }
    LiveRecordingScreenModel* live() const { return m_live.get(); }
    bool showsLive() const { return m_showsLive; }

Q_SIGNALS:
    void liveChanged();
    void showsLiveChanged();

private:
    /// Linux has no microphone or screen-audio permission: the sound server serves every client.
    class SoundServerPermissions final : public CapturePermissions {
    public:
        bool isGranted(AppPermission) const override { return true; }
    };

    RecordingConsentContext consentContext() const;
    void startRecording(MeetingMode mode, std::optional<MeetingConsent> consent,
                        std::function<void(std::optional<QString>)> done);
    void endSession();
    void setShowsLive(bool shows);

    AppState& m_appState;
    const bool m_forceConsent;
    SoundServerPermissions m_permissions;
    std::unique_ptr<NoticeSharing> m_noticeSharing;
    std::unique_ptr<RecordingConsentFlow> m_consentFlow;
    std::unique_ptr<AudioInputDevices> m_devices;
    std::unique_ptr<MicrophoneLevelMonitor> m_monitor;
    std::unique_ptr<AudioCaptureService> m_capture;
    std::unique_ptr<RecordScreenModel> m_launcher;
    std::unique_ptr<RecordingViewModel> m_session;
    std::unique_ptr<RecordingSessionAdapter> m_adapter;
    std::unique_ptr<LiveRecordingScreenModel> m_live;
    bool m_showsLive = false;
};

} // namespace tessaro
