#pragma once

#include "store/PipelineErrorKinds.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <stop_token>
#include <vector>

namespace tessaro {

/// How the model request runner retries a request while the model is busy, and what it learns
/// about the application's state. Every function may be called from any thread.
struct AIRetryPolicy {
    /// The wait before each retry: retry n waits the n-th delay; as many retries as delays.
    std::vector<std::chrono::milliseconds> delays;
    /// The application's state now.
    std::function<PipelineAppState()> appState;
    /// Whether the application holds continued processing time in the background.
    std::function<bool()> hasContinuedBackgroundTime;
    /// Waits for the duration; answers false when the stop was requested before it ended.
    std::function<QCoro::Task<bool>(std::chrono::milliseconds, std::stop_token)> sleep;

    /// Delays of 2, 5, 10, 20, 40 and 60 seconds; the application always active (a desktop
    /// application is never suspended in the background), no continued background time, and a
    /// wait on the boot-time clock, which keeps counting while the computer sleeps.
    static AIRetryPolicy standard();
};

/// Waits `duration` on the boot-time clock (suspend counts), checking the stop a few times a
/// second; false when the stop was requested first.
QCoro::Task<bool> sleepOnBootClock(std::chrono::milliseconds duration, std::stop_token stop);

} // namespace tessaro
