#pragma once

#include "recording/CaptureError.h"
#include "recording/CaptureRecords.h"
#include "recording/internal/CafTrackWriter.h"
#include "recording/internal/PulseConnection.h"
#include "recording/internal/TrackMixer.h"

#include <QDir>
#include <QString>

#include <chrono>
#include <expected>
#include <memory>
#include <optional>

namespace tessaro {

/// What the sound-server track captures share: the connection they run on, the recording's
/// origin, and the mixer that writes the track file on the wall clock. `Capture` is the track
/// capture interface implemented (`MicrophoneCapture`, `SystemAudioCapture`).
template <typename Capture>
class PulseTrackCapture : public Capture {
public:
    void setOrigin(std::chrono::steady_clock::time_point origin) override { m_origin = origin; }
    void setPaused(bool paused) override
    {
        if (!m_connection)
            return;
        PulseConnection::Lock lock(*m_connection);
        m_mixer.setPaused(paused, Clock::now());
    }
    QString filePath() const override { return m_mixer.path(); }
    int sampleRate() const override { return m_mixer.sampleRate(); }
    qint64 writtenFrames() const override { return m_mixer.writtenFrames(); }

protected:
    using Clock = std::chrono::steady_clock;

    explicit PulseTrackCapture(CafTrackWriter writer)
        : m_mixer(std::move(writer), mixerDelay)
    {
    }

    /// Creates the track file `fileName` in `directory` at the rate of `quality`; fails with `writerFailed`.
    static std::expected<CafTrackWriter, CaptureError> createWriter(const QString& directory, const QString& fileName,
                                                                    AudioQuality quality)
    {
        auto writer = CafTrackWriter::create(QDir(directory).filePath(fileName), trackSampleRate(quality));
        if (!writer)
            return std::unexpected(CaptureError::writer(writer.error()));
        return std::move(*writer);
    }

    std::unique_ptr<PulseConnection> m_connection;
    std::optional<Clock::time_point> m_origin;
    /// Guarded by the connection's lock.
    TrackMixer m_mixer;

private:
    // Buffers are written this far behind the clock, so that one held up on a busy machine still
    // finds its place.
    static constexpr auto mixerDelay = std::chrono::milliseconds(200);
};

} // namespace tessaro
