#pragma once

#include "recording/CaptureRecords.h"
#include "recording/MicrophoneCapture.h"
#include "recording/internal/PulseTrackCapture.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

struct pa_stream;
struct pa_time_event;
struct pa_mainloop_api;

namespace tessaro {

/// `MicrophoneCapture` on a sound-server source. The server converts the source to mono float
/// at the track rate; buffers arrive and are gained on the connection's event thread, where a
/// mixer clocked by the wall clock writes them where they were captured.
class PulseMicrophoneCapture final : public PulseTrackCapture<MicrophoneCapture> {
public:
    /// Creates "mic.caf" in `directory`; fails with `writerFailed`.
    static std::expected<std::unique_ptr<PulseMicrophoneCapture>, CaptureError>
    create(const QString& directory, AudioQuality quality, const QString& preferredDeviceUID);
    ~PulseMicrophoneCapture() override;

    void setCallbacks(CaptureCallbacks callbacks) override;
    void setGain(float gain) override;
    std::expected<void, CaptureError> start() override;
    void setPaused(bool paused) override;
    double stop() override;

private:
    PulseMicrophoneCapture(CafTrackWriter writer, QString preferredDeviceUID);

    std::expected<void, CaptureError> connectStream(const QString& sourceName);
    void disconnectStream();
    void readAvailable();
    void deliver(std::span<const float> samples, Clock::time_point capturedUntil);
    void streamStateChanged();
    void recoverOnDefaultInput(QString lostSource);

    static void onRead(pa_stream* stream, size_t bytes, void* userdata);
    static void onState(pa_stream* stream, void* userdata);
    static void onTick(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* userdata);

    const QString m_preferredDeviceUID;
    CaptureCallbacks m_callbacks;

    // Guarded by the connection's lock.
    TrackMixer::SourceId m_source = 0;
    pa_time_event* m_tick = nullptr;
    pa_stream* m_stream = nullptr;
    QString m_sourceName;
    bool m_stopped = false;
    bool m_switchedToDefault = false;
    qint64 m_buffersReceived = 0;
    std::vector<float> m_scratch;
    std::jthread m_recovery;

    // Read on the event thread for every buffer; cached here so no setting is read per buffer.
    std::atomic<float> m_gain{1.0f};
    std::atomic<bool> m_paused{false};
};

} // namespace tessaro
