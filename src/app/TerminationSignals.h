#pragma once

#include <QObject>

class QSocketNotifier;

namespace tessaro {

/// Turns SIGTERM (logout, shutdown) and SIGINT (Ctrl+C) into a Qt signal on the main thread. The
/// handler only writes one byte to a pipe; the event loop reads it and emits `received`. One
/// instance per process; the default handlers come back when it is destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    /// SIGTERM or SIGINT arrived.
    void received(int signal);

private:
    void readPending();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tessaro
