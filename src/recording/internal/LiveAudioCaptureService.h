#pragma once

#include "recording/AudioCaptureService.h"
#include "recording/CapturePermissions.h"
#include "recording/MicrophoneCapture.h"
#include "recording/SystemAudioCapture.h"

#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace tessaro {

/// How the service builds its engines and measures free space; replaced in tests.
struct CaptureEnvironment {
    std::function<std::expected<std::unique_ptr<MicrophoneCapture>, CaptureError>(
        const QString& directory, AudioQuality quality, const QString& preferredDeviceUID)>
        makeMicrophone;
    std::function<std::expected<std::unique_ptr<SystemAudioCapture>, CaptureError>(const QString& directory, AudioQuality quality)>
        makeSystemAudio;
    /// Bytes free on the recordings volume; absent when unreadable.
    std::function<std::optional<qint64>()> availableBytes;
    /// How often free space is measured while recording.
    std::chrono::milliseconds freeSpaceCheckInterval{5000};
};

/// `AudioCaptureService` over a microphone and a system-audio engine. The quality, the preferred
/// microphone and the gain are read from the settings once per start. Free space is measured
/// again while recording: below the minimum a recording needs, the capture reports `noDiskSpace`,
/// so that the recording stops with room left for its files and the library.
class LiveAudioCaptureService final : public AudioCaptureService {
    Q_OBJECT
public:
    LiveAudioCaptureService(const CapturePermissions& permissions, CaptureEnvironment environment, QObject* parent = nullptr);
    ~LiveAudioCaptureService() override;

    std::expected<void, CaptureError> start(MeetingMode mode, const QString& directory) override;
    std::expected<void, CaptureError> pause() override;
    std::expected<void, CaptureError> resume() override;
    CaptureResult stop(bool interrupted) override;
    QList<CaptureResult::Track> tracks() const override;
    void discard() override;
    CaptureLevels levels() const override { return m_levels; }
    void setAudioConsumer(AudioConsumer consumer) override { m_consumer = std::move(consumer); }
    void setMicGain(double micGainSetting) override;

private:
    /// Starts one track of the recording, counting from the moment shared by all its tracks.
    std::expected<void, CaptureError> startTrack(TrackCapture& capture, TrackKind track,
                                                 std::chrono::steady_clock::time_point origin);
    CaptureCallbacks callbacksFor(TrackKind track);
    void setLevel(TrackKind track, float level);
    std::expected<void, CaptureError> setPaused(bool paused);
    void checkFreeSpace();

    const CapturePermissions& m_permissions;
    const CaptureEnvironment m_environment;
    std::unique_ptr<MicrophoneCapture> m_microphone;
    std::unique_ptr<SystemAudioCapture> m_systemAudio;
    std::optional<QString> m_directory;
    CaptureLevels m_levels;
    AudioConsumer m_consumer;
    QTimer m_freeSpaceCheck;
};

} // namespace tessaro
