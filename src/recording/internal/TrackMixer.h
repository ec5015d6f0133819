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

/// Writes a track file along the wall clock of the recording less its pauses, summing the streams
/// that feed it (the other applications' streams of the system track, or the one microphone).
/// Each source delivers mono float samples at the track rate (or at whatever rate its delivery
/// shows it really runs at, which is then converted), stamped with the time its last sample was
/// captured; a source's first buffer is placed where the clock was then, and what follows
/// continues it, so a stream that starts late starts late in the file too, with silence before
/// it. Every mix appends what the sources hold up to the clock; a shortfall beyond a quarter
/// second (nothing playing, a stalled or switched device) is filled with silence, so that a
/// second of the file is a second of the meeting and all tracks of a recording share one clock.
///
/// A write that fails ends the track: nothing more is written, what was written stays in the
/// file, and `onFailure` reports the error once.
///
/// Not thread-safe: its owner calls it from one thread at a time. Callbacks run on that thread.
class TrackMixer {
public:
    using Clock = std::chrono::steady_clock;
    using SourceId = int;

    /// `delay` keeps the mix this far behind the clock, so that every stream's audio for a
    /// moment has arrived before that moment is written.
    TrackMixer(CafTrackWriter writer, Clock::duration delay);

    void setCallbacks(CaptureCallbacks callbacks) { m_callbacks = std::move(callbacks); }

    /// The origin of the track: from here on the clock counts.
    void start(Clock::time_point now);
    /// While paused, deliveries are dropped and the time is left out of the track.
    void setPaused(bool paused, Clock::time_point now);

    /// A new stream; its audio is mixed from the next delivery on.
    SourceId addSource();
    /// The stream ended: what it delivered is still mixed, then it is forgotten.
    void endSource(SourceId source);
    /// Audio of `source` whose last sample was captured at `nanos` of the steady clock.
    void deliver(SourceId source, std::span<const float> samples, quint64 nanos);

    /// Appends what is due at `now`.
    void mix(Clock::time_point now);
    /// Writes the rest up to `now`, closes the file and returns its length in seconds. Later
    /// deliveries and mixes do nothing.
    double finish(Clock::time_point now);

    const QString& path() const { return m_writer.path(); }
    int sampleRate() const { return m_writer.sampleRate(); }
    /// True once a write failed: the track ends there.
    bool writeFailed() const { return m_writeFailed; }
    /// Frames appended so far, audio and silence; readable from any thread.
    qint64 writtenFrames() const { return m_writtenFrames.load(); }

private:
    struct Source {
        std::deque<float> pending;
        qint64 position = 0; ///< the track frame of the first pending sample, once placed
        bool placed = false;
        DeliveryRateMeter meter;
        int rate = 0;
        std::optional<LinearResampler> resampler;
        bool ended = false;
    };

    void place(Source& source, qint64 frames, quint64 nanos);
    void mixAt(Clock::time_point at);
    void writeUntil(qint64 end);
    bool append(std::span<const float> samples, bool silence);

    CafTrackWriter m_writer;
    CaptureCallbacks m_callbacks;
    TrackClock m_clock;
    Clock::duration m_delay;
    bool m_finished = false;
    bool m_writeFailed = false;
    std::map<SourceId, Source> m_sources;
    SourceId m_nextSource = 1;
    std::vector<float> m_mixBuffer;
    std::vector<float> m_converted;
    std::atomic<qint64> m_writtenFrames{0};
};

} // namespace tessaro
