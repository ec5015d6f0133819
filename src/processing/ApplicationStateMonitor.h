#pragma once

#include "ai/AIRetryPolicy.h"
#include "store/PipelineErrorKinds.h"

#include <QObject>

#include <atomic>

namespace tessaro {

/// The application's state as meeting processing sees it, kept from the GUI application's state
/// changes so that model requests on any thread can read it: a focused window is `active`, an
/// application without focus `inactive`, and a hidden or suspended one `background` (when a
/// run may move to the remote "Cloud AI" backend). Without a GUI application it stays `active`.
class ApplicationStateMonitor final : public QObject {
    Q_OBJECT

public:
    explicit ApplicationStateMonitor(QObject* parent = nullptr);

    /// The state now; any thread.
    PipelineAppState state() const { return m_state.load(std::memory_order_relaxed); }

    /// `policy` reading the application state from this monitor, which must outlive it.
    AIRetryPolicy retryPolicy(AIRetryPolicy policy = AIRetryPolicy::standard()) const;

    /// The pipeline's reading of a Qt application state.
    static PipelineAppState pipelineState(Qt::ApplicationState state);

private:
    std::atomic<PipelineAppState> m_state{PipelineAppState::active};
};

} // namespace tessaro
