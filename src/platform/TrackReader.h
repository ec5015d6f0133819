#pragma once

#include <QString>

#include <cstddef>
#include <expected>
#include <memory>
#include <optional>
#include <span>

namespace tessaro {

/// Reads any audio or video file FFmpeg understands as mono floats, one block at a time, so that
/// a long track never sits in memory whole. Not thread-safe; one reader per thread.
class TrackReader {
public:
    /// How several channels become one.
    enum class ChannelMix {
        downmix, ///< FFmpeg's standard downmix (stereo: the sum of both channels times √½)
        average, ///< the plain mean of the channels, which keeps the level of a voice heard in all of them
    };

    /// Opens `path` (never through a shell) to read at `sampleRate` Hz, or at the file's own rate
    /// when none is given; the failure text says why it cannot be read.
    static std::expected<TrackReader, QString> open(const QString& path, std::optional<int> sampleRate,
                                                    ChannelMix mix = ChannelMix::downmix);

    TrackReader(TrackReader&&) noexcept;
    TrackReader& operator=(TrackReader&&) noexcept;
    ~TrackReader();

    /// Fills `out` from the current position; returns how many samples were written, fewer
    /// than asked only at the end of the audio (0 once it is reached).
    std::expected<std::size_t, QString> read(std::span<float> out);

    /// Reads and drops `samples` samples; returns how many were dropped (fewer at the end).
    std::expected<std::size_t, QString> skip(std::size_t samples);

    /// Moves to `seconds` from the start of the audio (clamped at 0), so that the next read
    /// begins there; past the end, the next read gives nothing.
    std::expected<void, QString> seek(double seconds);

    /// The length of the audio as the file states it, in seconds; none when it states none.
    std::optional<double> statedDuration() const;

    /// The rate of the samples handed out, Hz.
    int sampleRate() const;
    /// The rate the file is stored at, Hz.
    int fileSampleRate() const;

private:
    struct State;
    explicit TrackReader(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

} // namespace tessaro
