#pragma once

#include <QString>

#include <optional>

namespace tessaro {

/// What a track file holds.
struct TrackLength {
    qint64 frames = 0;
    int sampleRate = 0; ///< Hz
    int channels = 0;

    double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

/// The sound a track file holds; absent when the file is missing, unreadable, not audio, or
/// holds no whole frame. A CAF file is measured by its data chunk as far as the file
/// reaches, to the last whole frame: a recording killed mid-write can leave a header that
/// states less audio than was written after it. Other formats are read by libsndfile.
std::optional<TrackLength> measureTrack(const QString& path);

} // namespace tessaro
