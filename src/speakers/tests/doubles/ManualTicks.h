#pragma once

#include <QObject>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

namespace tessaro {

/// A clock a test advances by hand: every wait ends at the next `tick()`.
class ManualTicks : public QObject {
    Q_OBJECT

public:
    /// Ends every wait under way.
    void tick() { Q_EMIT ticked(); }

    QCoro::Task<> wait() { co_await qCoro(this, &ManualTicks::ticked); }

Q_SIGNALS:
    void ticked();
};

} // namespace tessaro
