#include "ai/AIModelGate.h"

#include "ai/internal/AILogging.h"

#include <QObject>

#include <algorithm>

namespace tessaro {

struct AIModelGate::Waiter {
    QUuid holder;
    /// Lives on the awaiting thread; the resumption is queued to it.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    // Guarded by the gate's mutex:
    std::coroutine_handle<> handle;
    std::optional<bool> granted;
};

/// Suspends until the waiter's outcome is decided, unless it already is.
struct AIModelGate::WaitForPermit {
    AIModelGate& gate;
    std::shared_ptr<Waiter> waiter;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle)
    {
        std::lock_guard lock(gate.m_mutex);
        if (waiter->granted)
            return false;
        waiter->handle = handle;
        return true;
    }
    bool await_resume() const
    {
        std::lock_guard lock(gate.m_mutex);
        return waiter->granted.value_or(false);
    }
};

void AIModelGate::grantLocked(const QUuid& holder)
{
    m_state.busy = true;
    m_holder = holder;
    m_state.running += 1;
    m_state.granted += 1;
    m_state.peakRunning = std::max(m_state.peakRunning, m_state.running);
}

QCoro::Task<std::expected<void, AIModelGate::Refusal>> AIModelGate::acquire(QUuid holder, std::stop_token stop)
{
    if (stop.stop_requested())
        co_return std::unexpected(Refusal::cancelled);
    std::shared_ptr<Waiter> waiter;
    {
        std::lock_guard lock(m_mutex);
        const bool waiting = std::ranges::any_of(m_waiters, [&](const auto& w) { return w->holder == holder; });
        if (m_holder == holder || waiting) {
            qCWarning(lcAI, "Un pedido volvió a pedir el modelo mientras lo tenía o lo esperaba.");
            co_return std::unexpected(Refusal::reentered);
        }
        if (!m_state.busy) {
            grantLocked(holder);
            co_return {};
        }
        waiter = std::make_shared<Waiter>();
        waiter->holder = holder;
        m_waiters.push_back(waiter);
        m_state.waiting = qsizetype(m_waiters.size());
    }
    std::stop_callback onStop(stop, [this, waiter] { cancelWaiter(waiter); });
    const bool granted = co_await WaitForPermit{*this, waiter};
    if (!granted)
        co_return std::unexpected(Refusal::cancelled);
    co_return {};
}

void AIModelGate::release(QUuid holder)
{
    std::shared_ptr<Waiter> next;
    std::coroutine_handle<> handle;
    {
        std::lock_guard lock(m_mutex);
        const bool holds = m_state.busy && m_holder == holder;
        Q_ASSERT_X(holds, "AIModelGate::release", "the permit is released by someone who does not hold it");
        if (!holds) {
            qCWarning(lcAI, "Se ignoró la devolución del modelo por quien no lo tenía.");
            return;
        }
        m_state.running -= 1;
        m_holder.reset();
        if (m_waiters.empty()) {
            m_state.busy = false;
        } else {
            // The permit passes on without ever becoming free.
            next = m_waiters.front();
            m_waiters.pop_front();
            m_state.waiting = qsizetype(m_waiters.size());
            grantLocked(next->holder);
            next->granted = true;
            handle = next->handle;
        }
    }
    if (next)
        resume(next, handle);
}

void AIModelGate::cancelWaiter(const std::shared_ptr<Waiter>& waiter)
{
    std::coroutine_handle<> handle;
    {
        std::lock_guard lock(m_mutex);
        const auto found = std::ranges::find(m_waiters, waiter);
        if (found == m_waiters.end())
            return;
        m_waiters.erase(found);
        m_state.waiting = qsizetype(m_waiters.size());
        waiter->granted = false;
        handle = waiter->handle;
    }
    resume(waiter, handle);
}

void AIModelGate::resume(const std::shared_ptr<Waiter>& waiter, std::coroutine_handle<> handle)
{
    if (!handle)
        return; // the waiter has not suspended yet and will see its outcome
    QMetaObject::invokeMethod(
        waiter->context.get(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}

AIModelGate::State AIModelGate::state() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

} // namespace tessaro
