#pragma once

#include "recording/CaptureRecords.h"
#include "recording/SystemAudioCapture.h"
#include "recording/internal/CafTrackWriter.h"
#include "recording/internal/PulseConnection.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

struct pa_stream;
struct pa_sink_input_info;
struct pa_sink_info;
struct pa_time_event;
struct pa_mainloop_api;
struct pa_context;

namespace tessaro {

/// `SystemAudioCapture` through the sound server: every playback stream of another process
/// gets a monitor stream of its own (so this application's sounds are never heard), and a
/// mixer clocked by the wall clock sums them into the track every few milliseconds, writing
/// silence while nothing plays. Streams are followed as they start, move and end.
class PulseSystemAudioCapture final : public SystemAudioCapture {
public:
    /// Creates "system.caf" in `directory`; fails with `writerFailed`.
    static std::expected<std::unique_ptr<PulseSystemAudioCapture>, CaptureError>
    create(const QString& directory, AudioQuality quality);
    ~PulseSystemAudioCapture() override;

    void setCallbacks(CaptureCallbacks callbacks) override;
    std::expected<void, CaptureError> start() override;
    void setPaused(bool paused) override;
    double stop() override;
    QString filePath() const override;
    int sampleRate() const override;
    qint64 writtenFrames() const override;

private:
    using Clock = std::chrono::steady_clock;

    /// One other application's playback stream and what it delivered but the mixer has not taken.
    struct Tap {
        PulseSystemAudioCapture* owner = nullptr;
        uint32_t sinkInput = 0;
        uint32_t sink = 0;
        pa_stream* stream = nullptr;
        std::deque<float> pending;
        bool connecting = true;
        bool ended = false;
    };

    explicit PulseSystemAudioCapture(CafTrackWriter writer);

    void follow(const pa_sink_input_info& info);
    void connectTap(Tap& tap, const pa_sink_info& sink);
    void endTap(Tap& tap);
    void endTapsOf(uint32_t sinkInput);
    void read(Tap& tap);
    void mix(bool final);
    double pausedSeconds(Clock::time_point now) const;

    static void onSubscription(pa_context* context, int type, uint32_t index, void* userdata);
    static void onSinkInput(pa_context* context, const pa_sink_input_info* info, int eol, void* userdata);
    static void onSink(pa_context* context, const pa_sink_info* info, int eol, void* userdata);
    static void onRead(pa_stream* stream, size_t bytes, void* userdata);
    static void onTick(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* userdata);

    CafTrackWriter m_writer;
    CaptureCallbacks m_callbacks;
    std::unique_ptr<PulseConnection> m_connection;

    // Guarded by the connection's lock.
    std::vector<std::unique_ptr<Tap>> m_taps;
    pa_time_event* m_tick = nullptr;
    bool m_stopped = false;
    bool m_paused = false;
    Clock::time_point m_startedAt;
    Clock::time_point m_pausedAt;
    double m_pausedTotal = 0;
    std::vector<float> m_mixBuffer;

    std::atomic<qint64> m_writtenFrames{0};
};

} // namespace tessaro
