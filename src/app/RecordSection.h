#pragma once

#include "app/AppState.h"
#include "app/IntelligenceStatus.h"
#include "recording/AudioCaptureService.h"
#include "recording/AudioInputDevices.h"
#include "recording/CapturePermissions.h"
#include "recording/MicrophoneLevelMonitor.h"
#include "recording/NoticeSharing.h"
#include "recording/RecordingConsent.h"
#include "recording/view/RecordingConsentFlow.h"
#include "recording/view/LiveRecordingScreenModel.h"
#include "recording/view/OnDeviceAIReadiness.h"
#include "recording/view/RecordScreenModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

namespace tessaro {

class RecordingSessionAdapter;
class RecordingViewModel;

/// How long the live screen stays after a finished recording before the meetings are shown, so
/// that its settled waveform is seen; replaced in tests.
struct RecordingSettle {
    /// Whether the user asked for reduced motion; read when a recording finishes.
    std::function<bool()> reducesMotion;
    /// Calls `then` once after `delay`, on this thread; destroying the returned object cancels it.
    std::function<std::unique_ptr<QObject>(std::chrono::milliseconds delay, std::function<void()> then)> wait;

    /// 0.6 s, or 0.2 s with reduced motion.
    std::chrono::milliseconds delay() const;

    /// A single-shot timer, with the reduced-motion switch read by `reducesMotion`.
    static RecordingSettle system(std::function<bool()> reducesMotion);
};

/// The record section of the main window: the launcher while no recording runs, the live
/// recording screen while one does (and for the settle delay after it finished, or until the
/// user dismissed the reason of a recording that ended early or failed). Owns the capture
/// service and the one live session.
class RecordSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")
    /// The launcher: mode, microphone, readiness, start and import.
    Q_PROPERTY(tessaro::RecordScreenModel* launcher READ launcher CONSTANT)
    /// The live recording screen; null while no session was started.
    Q_PROPERTY(tessaro::LiveRecordingScreenModel* live READ live NOTIFY liveChanged)
    /// The launcher's row on the on-device AI that writes the minutes.
    Q_PROPERTY(tessaro::OnDeviceAIReadiness* intelligence READ intelligence CONSTANT)
    /// Whether the section shows the live screen rather than the launcher. It turns false before
    /// the live screen's models go, so that no view of them outlives them.
    Q_PROPERTY(bool showsLive READ showsLive NOTIFY showsLiveChanged)

public:
    /// `forceConsent`: the organisation requires asking for recording consent before every recording;
    /// `intelligence` tells where the on-device AI stands and leads to its settings.
    RecordSection(AppState& appState, bool forceConsent, IntelligenceStatusSource& intelligence,
                  RecordingSettle settle, QObject* parent = nullptr);
    ~RecordSection() override;

    RecordScreenModel* launcher() const { return m_launcher.get(); }
    LiveRecordingScreenModel* live() const { return m_live.get(); }
    OnDeviceAIReadiness* intelligence() const { return m_intelligence.get(); }
    bool showsLive() const { return m_showsLive; }

    /// The user read why the shown session ended early (a lost sound server, a full disk, a
    /// save that failed): the launcher comes back, and the meetings are shown when the session
    /// stored its recording.
    Q_INVOKABLE void dismissLive();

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
    /// Keeps the finished session's screen for the settle delay, then shows the meetings.
    void settle();
    void setShowsLive(bool shows);

    AppState& m_appState;
    const bool m_forceConsent;
    const RecordingSettle m_settle;
    std::unique_ptr<QObject> m_settling;
    SoundServerPermissions m_permissions;
    std::unique_ptr<NoticeSharing> m_noticeSharing;
    std::unique_ptr<RecordingConsentFlow> m_consentFlow;
    std::unique_ptr<AudioInputDevices> m_devices;
    std::unique_ptr<MicrophoneLevelMonitor> m_monitor;
    std::unique_ptr<AudioCaptureService> m_capture;
    std::unique_ptr<RecordScreenModel> m_launcher;
    std::unique_ptr<OnDeviceAIReadiness> m_intelligence;
    std::unique_ptr<RecordingViewModel> m_session;
    std::unique_ptr<RecordingSessionAdapter> m_adapter;
    std::unique_ptr<LiveRecordingScreenModel> m_live;
    bool m_showsLive = false;
};

} // namespace tessaro
