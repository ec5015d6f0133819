#pragma once

#include "recording/CaptureRecords.h"
#include "recording/MicrophoneCapture.h"
#include "recording/internal/CafTrackWriter.h"
#include "recording/internal/PulseConnection.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

struct pa_stream;

namespace tessaro {

/// `MicrophoneCapture` on a sound-server source. The server converts the source to mono float
/// at the track rate; buffers arrive, are gained and written on the connection's event thread.
class PulseMicrophoneCapture final : public MicrophoneCapture {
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
    QString filePath() const override;
    int sampleRate() const override;
    qint64 writtenFrames() const override;

private:
    PulseMicrophoneCapture(CafTrackWriter writer, QString preferredDeviceUID);

    std::expected<void, CaptureError> connectStream(const QString& sourceName);
    void disconnectStream();
    void readAvailable();
    void write(std::span<const float> samples);
    void streamStateChanged();
    void recoverOnDefaultInput(QString lostSource);

    static void onRead(pa_stream* stream, size_t bytes, void* userdata);
    static void onState(pa_stream* stream, void* userdata);

    CafTrackWriter m_writer;
    const QString m_preferredDeviceUID;
    CaptureCallbacks m_callbacks;
    std::unique_ptr<PulseConnection> m_connection;

    // Guarded by the connection's lock.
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
    std::atomic<qint64> m_writtenFrames{0};
};

} // namespace tessaro
