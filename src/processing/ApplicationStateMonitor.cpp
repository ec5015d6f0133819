#include "processing/ApplicationStateMonitor.h"

#include <QGuiApplication>

namespace tessaro {

ApplicationStateMonitor::ApplicationStateMonitor(QObject* parent)
    : QObject(parent)
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    m_state.store(pipelineState(QGuiApplication::applicationState()));
    connect(application, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { m_state.store(pipelineState(state)); });
}

AIRetryPolicy ApplicationStateMonitor::retryPolicy(AIRetryPolicy policy) const
{
    policy.appState = [this] { return state(); };
    return policy;
}

PipelineAppState ApplicationStateMonitor::pipelineState(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return PipelineAppState::active;
    case Qt::ApplicationInactive:
        return PipelineAppState::inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        return PipelineAppState::background;
    }
    return PipelineAppState::active;
}

} // namespace tessaro
