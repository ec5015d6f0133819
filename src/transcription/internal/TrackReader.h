#pragma once

#include <QString>

#include <cstddef>
#include <expected>
#include <memory>
#include <span>

namespace tessaro {

/// Reads any audio or video file FFmpeg understands as 16 kHz mono floats, one block at a time,
/// so that a long track never sits in memory whole. Not thread-safe; one reader per thread.
class TrackReader {
public:
    /// Opens `path` (never through a shell); the failure text says why it cannot be read.
    static std::expected<TrackReader, QString> open(const QString& path);

    TrackReader(TrackReader&&) noexcept;
    TrackReader& operator=(TrackReader&&) noexcept;
    ~TrackReader();

    /// Fills `out` from the current position; returns how many samples were written, fewer
    /// than asked only at the end of the audio (0 once it is reached).
    std::expected<std::size_t, QString> read(std::span<float> out);

    /// Reads and drops `samples` samples; returns how many were dropped (fewer at the end).
    std::expected<std::size_t, QString> skip(std::size_t samples);

private:
    struct State;
    explicit TrackReader(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

} // namespace tessaro
