#include "ai/AIRetryPolicy.h"

#include <qcoro/qcorotimer.h>

#include <ctime>

namespace tessaro {

using namespace std::chrono_literals;

namespace {

std::chrono::milliseconds bootClockNow()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(now.tv_sec)
                                                                 + std::chrono::nanoseconds(now.tv_nsec));
}

} // namespace

QCoro::Task<bool> sleepOnBootClock(std::chrono::milliseconds duration, std::stop_token stop)
{
    const auto deadline = bootClockNow() + duration;
    while (true) {
        if (stop.stop_requested())
            co_return false;
        const auto left = deadline - bootClockNow();
        if (left <= 0ms)
            co_return true;
        co_await QCoro::sleepFor(std::min<std::chrono::milliseconds>(left, 250ms));
    }
}

AIRetryPolicy AIRetryPolicy::standard()
{
    return AIRetryPolicy{
        {2s, 5s, 10s, 20s, 40s, 60s},
        [] { return PipelineAppState::active; },
        [] { return false; },
        sleepOnBootClock,
    };
}

} // namespace tessaro
