#include "processing/ApplicationStateMonitor.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

TEST(ApplicationStateMonitorTest, ReadsQtStatesAsPipelineStates)
{
    const std::vector<std::pair<Qt::ApplicationState, PipelineAppState>> table{
        {Qt::ApplicationActive, PipelineAppState::active},
        {Qt::ApplicationInactive, PipelineAppState::inactive},
        {Qt::ApplicationHidden, PipelineAppState::background},
        {Qt::ApplicationSuspended, PipelineAppState::background},
    };
    for (const auto& [qt, pipeline] : table) {
        SCOPED_TRACE(int(qt));
        EXPECT_EQ(ApplicationStateMonitor::pipelineState(qt), pipeline);
    }
}

TEST(ApplicationStateMonitorTest, RetryPolicyReadsTheApplicationsStateAndKeepsTheRest)
{
    // Given the offscreen application, whose state is that of its (absent) focus window
    const ApplicationStateMonitor monitor;
    AIRetryPolicy base = AIRetryPolicy::standard();
    base.delays = {std::chrono::milliseconds(1)};

    // When
    const AIRetryPolicy policy = monitor.retryPolicy(base);

    // Then
    EXPECT_EQ(policy.appState(), ApplicationStateMonitor::pipelineState(QGuiApplication::applicationState()));
    EXPECT_EQ(policy.appState(), monitor.state());
    EXPECT_EQ(policy.delays, base.delays);
    ASSERT_TRUE(policy.sleep);
}

} // namespace
