#pragma once

#include <QtGlobal>

#include <chrono>

namespace tessaro {

/// Where a track should be by the wall clock of the recording less its pauses. Times are
/// passed in, so the bookkeeping can be driven by any clock.
class TrackClock {
public:
    using Clock = std::chrono::steady_clock;

    explicit TrackClock(int sampleRate);

    /// The origin of the track; before it, nothing is expected.
    void start(Clock::time_point now);
    bool started() const { return m_started; }

    /// Starts or ends a pause; a repeated call changes nothing.
    void setPaused(bool paused, Clock::time_point now);
    bool paused() const { return m_paused; }

    /// Frames the track should hold at `now`: the time since start less finished pauses and a
    /// pause in progress; 0 before start.
    qint64 expectedFrames(Clock::time_point now) const;

    /// A shortfall up to this many frames (a quarter second) is left for the audio to fill.
    qint64 paddingThreshold() const { return m_sampleRate / 4; }

    /// Silence to append so that `written` frames catch up with the clock at `now`: the whole
    /// deficit once it exceeds `paddingThreshold()`, else 0.
    qint64 paddingFrames(Clock::time_point now, qint64 written) const;

private:
    int m_sampleRate;
    bool m_started = false;
    bool m_paused = false;
    Clock::time_point m_startedAt;
    Clock::time_point m_pauseStartedAt;
    Clock::duration m_pausedTotal{0};
};

} // namespace tessaro
