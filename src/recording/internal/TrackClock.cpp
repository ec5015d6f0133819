#include "recording/internal/TrackClock.h"

namespace tessaro {

TrackClock::TrackClock(int sampleRate)
    : m_sampleRate(sampleRate)
{
}

void TrackClock::start(Clock::time_point now)
{
    m_started = true;
    m_startedAt = now;
}

void TrackClock::setPaused(bool paused, Clock::time_point now)
{
    if (paused == m_paused)
        return;
    if (paused)
        m_pauseStartedAt = now;
    else
        m_pausedTotal += now - m_pauseStartedAt;
    m_paused = paused;
}

qint64 TrackClock::expectedFrames(Clock::time_point now) const
{
    if (!m_started)
        return 0;
    const Clock::time_point until = m_paused ? m_pauseStartedAt : now;
    const auto recorded = std::chrono::duration_cast<std::chrono::nanoseconds>(until - m_startedAt - m_pausedTotal);
    if (recorded.count() <= 0)
        return 0;
    // Whole nanoseconds times the rate stay exact, so a quarter second is exactly the threshold.
    return qint64(recorded.count()) * m_sampleRate / 1'000'000'000;
}

qint64 TrackClock::paddingFrames(Clock::time_point now, qint64 written) const
{
    const qint64 deficit = expectedFrames(now) - written;
    return deficit > paddingThreshold() ? deficit : 0;
}

} // namespace tessaro
