#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <vector>

namespace tessaro {

/// One wait of a `ManualSleep`, ended by `open()`.
class ManualSleepGate : public QObject {
    Q_OBJECT

public:
    void open() { Q_EMIT opened(); }

Q_SIGNALS:
    void opened();
};

/// A sleep a test ends by hand, one wait at a time: waits are numbered from 0 in the order they were
/// asked for, and the asked durations are kept.
class ManualSleep {
public:
    QCoro::Task<> sleep(std::chrono::milliseconds duration)
    {
        m_asked.append(duration);
        m_gates.push_back(std::make_unique<ManualSleepGate>());
        co_await qCoro(m_gates.back().get(), &ManualSleepGate::opened);
    }
    /// Ends the wait with this number, and lets the waiter go on before returning.
    void wake(std::size_t number)
    {
        m_gates.at(number)->open();
        // QCoro resumes a signal's waiter through the event loop.
        QCoreApplication::processEvents();
    }
    const QList<std::chrono::milliseconds>& asked() const { return m_asked; }

private:
    QList<std::chrono::milliseconds> m_asked;
    std::vector<std::unique_ptr<ManualSleepGate>> m_gates;
};

} // namespace tessaro
