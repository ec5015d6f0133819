#pragma once

#include <QtGlobal>

#include <optional>

namespace tessaro {

/// Measures how many frames a stream really delivers per second and tells when that is so far
/// from the rate it claims that its samples must be read at another standard rate. Windows of
/// one second of closely spaced deliveries are measured; a pause in delivery starts a new one.
class DeliveryRateMeter {
public:
    struct Correction {
        double measuredRate = 0; ///< frames per second over the finished window
        int rate = 0;            ///< the standard rate to read the stream at
    };

    /// Counts one delivery of `frames` at `nanos` (a monotonic clock) from a stream declared at
    /// `declaredRate`; returns the correction when a finished window shows it delivering more
    /// than 8 % off, else nothing.
    std::optional<Correction> correctedRate(qint64 frames, quint64 nanos, int declaredRate);

    /// Forgets the running window, as after a rebuilt stream.
    void reset();

    /// The standard rate nearest to `rate`; the lower one on equal distance.
    static int nearestStandardRate(double rate);

private:
    quint64 m_lastNanos = 0;
    qint64 m_frames = 0;
    quint64 m_nanos = 0;
};

} // namespace tessaro
