#pragma once

#include "recording/CaptureCallbacks.h"
#include "recording/internal/CafTrackWriter.h"
#include "recording/internal/DeliveryRateMeter.h"
#include "recording/internal/LinearResampler.h"
#include "recording/internal/TrackClock.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace tessaro {

/// Sums the streams of the system track into its file along the wall clock less pauses. Each
/// source delivers mono float samples at the track rate (or at whatever rate its delivery shows
/// it really runs at, which is then converted); every mix appends what the sources hold up to the
/// clock, and a shortfall beyond a quarter second (nothing playing, a stalled or switched output)
/// is filled with silence, so that a second of the file is a second of the meeting.
///
/// Not thread-safe: its owner calls it from one thread at a time. Callbacks run on that thread.
class SystemAudioMixer {
public:
    using Clock = std::chrono::steady_clock;
    using SourceId = int;

    /// `delay` keeps the mix this far behind the clock, so that every stream's audio for a
    /// moment has arrived before that moment is written.
    SystemAudioMixer(CafTrackWriter writer, Clock::duration delay);

    void setCallbacks(CaptureCallbacks callbacks) { m_callbacks = std::move(callbacks); }

    /// The origin of the track: from here on the clock counts.
    void start(Clock::time_point now);
    /// While paused, deliveries are dropped and the time is left out of the track.
    void setPaused(bool paused, Clock::time_point now);

    /// A new stream; its audio is mixed from the next delivery on.
    SourceId addSource();
    /// The stream ended: what it delivered is still mixed, then it is forgotten.
    void endSource(SourceId source);
    /// Audio of `source` delivered at `nanos` of a monotonic clock.
    void deliver(SourceId source, std::span<const float> samples, quint64 nanos);

    /// Appends what is due at `now`.
    void mix(Clock::time_point now);
    /// Writes the rest up to `now`, closes the file and returns its length in seconds. Later
    /// deliveries and mixes do nothing.
    double finish(Clock::time_point now);

    const QString& path() const { return m_writer.path(); }
    int sampleRate() const { return m_writer.sampleRate(); }
    /// Frames appended so far, audio and silence; readable from any thread.
    qint64 writtenFrames() const { return m_writtenFrames.load(); }

private:
    struct Source {
        std::deque<float> pending;
        DeliveryRateMeter meter;
        int rate = 0;
        std::optional<LinearResampler> resampler;
        bool ended = false;
    };

    void mixAt(Clock::time_point at);
    void pad(qint64 frames);
    bool append(std::span<const float> samples, bool silence);

    CafTrackWriter m_writer;
    CaptureCallbacks m_callbacks;
    TrackClock m_clock;
    Clock::duration m_delay;
    bool m_finished = false;
    std::map<SourceId, Source> m_sources;
    SourceId m_nextSource = 1;
    std::vector<float> m_mixBuffer;
    std::vector<float> m_converted;
    std::vector<float> m_silence;
    std::atomic<qint64> m_writtenFrames{0};
};

} // namespace tessaro
