#pragma once

#include "recording/CaptureRecords.h"
#include "recording/SystemAudioCapture.h"
#include "recording/internal/PulseTrackCapture.h"

#include <QByteArray>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct pa_stream;
struct pa_sink_input_info;
struct pa_sink_info;
struct pa_server_info;
struct pa_time_event;
struct pa_mainloop_api;
struct pa_context;

namespace tessaro {

/// `SystemAudioCapture` through the sound server. Every playback stream of another process gets
/// a monitor stream of its own (so this application's sounds are never heard), followed as it
/// starts, moves and ends. The monitor of the default output stays open all along, following
/// the default output as it changes, so that the output never renders far ahead and a stream
/// that starts is heard from its first sound. Where the server refuses to monitor single
/// streams, that monitor is recorded instead; while this application plays on that output, the
/// track gets silence rather than its sound. A mixer clocked by the wall clock writes the track,
/// each stream where it was captured, with silence while nothing plays.
class PulseSystemAudioCapture final : public PulseTrackCapture<SystemAudioCapture> {
public:
    /// What the capture listens to.
    enum class Route {
        perApplication, ///< one monitor per other application's stream, the output's monitor when refused
        outputMonitor,  ///< the default output's monitor from the start
    };

    /// Creates "system.caf" in `directory`; fails with `writerFailed`.
    static std::expected<std::unique_ptr<PulseSystemAudioCapture>, CaptureError>
    create(const QString& directory, AudioQuality quality, Route route = Route::perApplication);
    ~PulseSystemAudioCapture() override;

    void setCallbacks(CaptureCallbacks callbacks) override;
    std::expected<void, CaptureError> start() override;
    double stop() override;

    /// The route in use: `outputMonitor` once the server refused a stream monitor.
    Route route() const;

private:
    /// One monitor stream: of another application's playback stream, or of an output.
    struct Tap {
        PulseSystemAudioCapture* owner = nullptr;
        uint32_t sinkInput = 0; ///< the monitored playback stream; invalid for an output's monitor
        uint32_t sink = 0;
        pa_stream* stream = nullptr;
        TrackMixer::SourceId source = 0;
        bool connecting = true;
        bool ended = false;
        bool isOutputMonitor() const;
    };

    /// One of this application's own playback streams.
    struct OwnPlayback {
        uint32_t sink = 0;
        bool corked = false;
    };

    PulseSystemAudioCapture(CafTrackWriter writer, Route route);

    void follow(const pa_sink_input_info& info);
    void forget(uint32_t sinkInput);
    void connectTap(Tap& tap, const char* monitorSource, uint32_t sinkInput);
    void endTap(Tap& tap);
    void tapFailed(Tap& tap);
    void checkRefusal(const pa_sink_input_info& info);
    void useOutputMonitor();
    void followDefaultOutput();
    void monitorOutput(const pa_sink_info& sink);
    void updateOwnPlayback();
    void read(Tap& tap);

    static void onSubscription(pa_context* context, int type, uint32_t index, void* userdata);
    static void onSinkInput(pa_context* context, const pa_sink_input_info* info, int eol, void* userdata);
    static void onTapSink(pa_context* context, const pa_sink_info* info, int eol, void* userdata);
    static void onRefusalCheck(pa_context* context, const pa_sink_input_info* info, int eol, void* userdata);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* userdata);
    static void onDefaultSink(pa_context* context, const pa_sink_info* info, int eol, void* userdata);
    static void onStreamState(pa_stream* stream, void* userdata);
    static void onRead(pa_stream* stream, size_t bytes, void* userdata);
    static void onTick(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* userdata);

    // Guarded by the connection's lock.
    Route m_route;
    std::vector<std::unique_ptr<Tap>> m_taps;
    std::map<uint32_t, uint32_t> m_refusalChecks; ///< failed stream monitors: playback stream -> its output then
    std::map<uint32_t, OwnPlayback> m_ownPlayback;
    QByteArray m_monitoredOutput;
    uint32_t m_monitoredSink = uint32_t(-1); ///< none
    QByteArray m_monitoredSource;            ///< the monitored output's monitor
    bool m_ownPlaybackHeard = false;
    Clock::time_point m_ownPlaybackQuietFrom;
    pa_time_event* m_tick = nullptr;
    bool m_stopped = false;
};

} // namespace tessaro
