#pragma once

#include "recording/AudioCaptureService.h"

#include <QDir>

#include <functional>
#include <optional>

namespace tessaro::testing {

/// `AudioCaptureService` that records nothing: it answers as the test scripts it and hands back
/// a microphone track in the started folder. Lets tests reach every phase without a sound server.
class ScriptedAudioCaptureService final : public AudioCaptureService {
public:
    /// The error of the next starts; none lets them succeed.
    std::optional<CaptureError> startError;
    /// Runs inside `start` and `stop`, while the session is starting or stopping.
    std::function<void()> duringStart;
    std::function<void()> duringStop;
    /// The measured duration that `stop` reports.
    double duration = 2.5;

    bool isRunning() const { return m_running; }

    /// Reports new levels as an engine would.
    void reportLevels(CaptureLevels levels)
    {
        m_levels = levels;
        Q_EMIT levelsChanged();
    }

    std::expected<void, CaptureError> start(MeetingMode, const QString& directory) override
    {
        if (duringStart)
            duringStart();
        if (startError)
            return std::unexpected(*startError);
        m_running = true;
        m_directory = directory;
        return {};
    }
    std::expected<void, CaptureError> pause() override { return runningOrError(); }
    std::expected<void, CaptureError> resume() override { return runningOrError(); }
    CaptureResult stop(bool interrupted) override
    {
        if (duringStop)
            duringStop();
        if (!m_running)
            return {{}, 0.0, interrupted};
        CaptureResult result{tracks(), duration, interrupted};
        m_running = false;
        return result;
    }
    QList<CaptureResult::Track> tracks() const override
    {
        if (!m_running)
            return {};
        return {{TrackKind::microphone, QDir(m_directory).filePath(QStringLiteral("mic.caf")), QStringLiteral("caf"), 16000, 1}};
    }
    void discard() override
    {
        m_running = false;
        QDir(m_directory).removeRecursively();
    }
    CaptureLevels levels() const override { return m_levels; }
    void setAudioConsumer(AudioConsumer) override {}
    void setMicGain(double) override {}

private:
    std::expected<void, CaptureError> runningOrError() const
    {
        if (!m_running)
            return std::unexpected(CaptureError::of(CaptureError::Code::notRecording));
        return {};
    }

    bool m_running = false;
    QString m_directory;
    CaptureLevels m_levels;
};

} // namespace tessaro::testing
