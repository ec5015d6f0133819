#pragma once

#include "recording/MicrophoneLevelSource.h"

#include <QStringList>

#include <memory>

namespace tessaro::testing {

/// What the sources a monitor built were asked to do; shared by the test and its sources.
struct LevelSourceLog {
    QStringList starts;      ///< the device of each start, in order
    int stops = 0;
    bool failStarts = false; ///< every start fails with "no input device"
    std::function<void(float)> handler;  ///< the handler of the last started source
};

/// A `MicrophoneLevelSource` that opens nothing: it records its calls in a shared log and
/// delivers the levels the test emits through the log's handler.
class ScriptedMicrophoneLevelSource final : public MicrophoneLevelSource {
public:
    explicit ScriptedMicrophoneLevelSource(std::shared_ptr<LevelSourceLog> log)
        : m_log(std::move(log))
    {
    }

    void setLevelHandler(std::function<void(float)> handler) override { m_handler = std::move(handler); }
    void setGain(float) override {}
    std::expected<void, CaptureError> start(const QString& deviceUID) override
    {
        m_log->starts.append(deviceUID);
        if (m_log->failStarts)
            return std::unexpected(CaptureError::stream(QStringLiteral("no input device")));
        m_log->handler = m_handler;
        return {};
    }
    void stop() override
    {
        m_handler = {};
        ++m_log->stops;
    }

private:
    std::shared_ptr<LevelSourceLog> m_log;
    std::function<void(float)> m_handler;
};

} // namespace tessaro::testing
