#include "recording/internal/DeliveryRateMeter.h"

#include <array>
#include <cmath>
#include <utility>

namespace tessaro {

namespace {

constexpr std::array standardRates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 88200, 96000, 176400, 192000};
constexpr quint64 windowRestartNanos = 100'000'000;
constexpr quint64 windowNanos = 1'000'000'000;
constexpr double toleratedDeviation = 0.08;

} // namespace

int DeliveryRateMeter::nearestStandardRate(double rate)
{
    int nearest = standardRates.front();
    for (const int candidate : standardRates) {
        if (std::abs(rate - candidate) < std::abs(rate - nearest))
            nearest = candidate;
    }
    return nearest;
}

void DeliveryRateMeter::reset()
{
    m_lastNanos = 0;
    m_frames = 0;
    m_nanos = 0;
}

std::optional<DeliveryRateMeter::Correction> DeliveryRateMeter::correctedRate(qint64 frames, quint64 nanos, int declaredRate)
{
    const quint64 previous = std::exchange(m_lastNanos, nanos);
    if (previous == 0 || previous >= nanos)
        return std::nullopt;
    const quint64 interval = nanos - previous;
    if (interval >= windowRestartNanos) {
        // A pause, a rebuilt stream or a stalled output: the frames before it say nothing of the rate.
        m_frames = 0;
        m_nanos = 0;
        return std::nullopt;
    }
    m_frames += frames;
    m_nanos += interval;
    if (m_nanos < windowNanos)
        return std::nullopt;
    // Whole frames and nanoseconds keep the quotient exact where it matters (equal distances).
    const double measured = double(m_frames) * 1e9 / double(m_nanos);
    m_frames = 0;
    m_nanos = 0;
    if (declaredRate <= 0 || std::abs(measured / declaredRate - 1.0) <= toleratedDeviation)
        return std::nullopt;
    const int nearest = nearestStandardRate(measured);
    if (nearest == declaredRate)
        return std::nullopt;
    return Correction{measured, nearest};
}

} // namespace tessaro
