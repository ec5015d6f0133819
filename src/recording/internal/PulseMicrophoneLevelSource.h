#pragma once

#include "recording/MicrophoneLevelSource.h"
#include "recording/internal/PulseConnection.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

struct pa_stream;

namespace tessaro {

/// `MicrophoneLevelSource` on a sound-server source: a record stream of its own, separate from
/// any recording, whose buffers become at most ten levels a second and are never written.
class PulseMicrophoneLevelSource final : public MicrophoneLevelSource {
public:
    PulseMicrophoneLevelSource() = default;
    ~PulseMicrophoneLevelSource() override;

    void setLevelHandler(std::function<void(float level)> handler) override;
    void setGain(float gain) override;
    std::expected<void, CaptureError> start(const QString& deviceUID) override;
    void stop() override;

private:
    void readAvailable();
    static void onRead(pa_stream* stream, size_t bytes, void* userdata);
    static void onState(pa_stream* stream, void* userdata);

    std::unique_ptr<PulseConnection> m_connection;
    pa_stream* m_stream = nullptr;  // guarded by the connection's lock
    std::chrono::steady_clock::time_point m_lastEmission;
    bool m_emitted = false;

    std::mutex m_handlerMutex;
    std::function<void(float)> m_handler;
    std::atomic<float> m_gain{1.0f};
};

} // namespace tessaro
