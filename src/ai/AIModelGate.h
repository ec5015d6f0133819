#pragma once

#include <qcoro/qcorotask.h>

#include <QUuid>

#include <coroutine>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

class QObject;

namespace tessaro {

/// Lets at most one request use the language model at a time in the whole process. Waiting
/// callers are served strictly first come, first served; a caller that stops waiting leaves the
/// queue. Callers name themselves with a holder identity (one per request), so that a holder that
/// asks again while it holds or waits fails at once instead of waiting behind itself, and a
/// release by anyone but the holder is caught. Any thread may call it; a waiter resumes on the
/// thread that awaited.
class AIModelGate {
public:
    enum class Refusal {
        cancelled, ///< the caller's stop was requested before the permit was granted
        reentered, ///< the holder already holds the permit or waits for it
    };

    /// What the gate looks like now; the counters are statistics only.
    struct State {
        bool busy = false;
        qsizetype waiting = 0;
        qint64 running = 0;     ///< holders now: 0 or 1
        qint64 peakRunning = 0; ///< the most holders ever at once
        qint64 granted = 0;     ///< permits handed out since the gate was made
    };

    AIModelGate() = default;
    AIModelGate(const AIModelGate&) = delete;
    AIModelGate& operator=(const AIModelGate&) = delete;

    /// Returns once `holder` holds the permit. A stop requested before the permit is granted
    /// ends the wait with `cancelled` and leaves the queue; one requested later changes nothing,
    /// and the holder releases as usual.
    QCoro::Task<std::expected<void, Refusal>> acquire(QUuid holder, std::stop_token stop);

    /// Gives the permit back, straight to the first waiter when there is one. Called exactly once
    /// after every granted `acquire`, as soon as the request has ended. Releasing a permit that
    /// `holder` does not hold is a programming error: it asserts in debug builds and is ignored
    /// (with a log line) otherwise.
    void release(QUuid holder);

    State state() const;

private:
    struct Waiter;
    struct WaitForPermit;

    void grantLocked(const QUuid& holder);
    void cancelWaiter(const std::shared_ptr<Waiter>& waiter);
    static void resume(const std::shared_ptr<Waiter>& waiter, std::coroutine_handle<> handle);

    mutable std::mutex m_mutex;
    State m_state;
    std::optional<QUuid> m_holder;
    std::deque<std::shared_ptr<Waiter>> m_waiters;
};

} // namespace tessaro
