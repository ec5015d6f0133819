#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tessaro::testing {

/// A track file as libsndfile reads it back.
struct TrackFile {
    int format = 0;       ///< libsndfile's format word
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;

    /// Root mean square of all samples; 0 for none.
    double rms() const;

    /// Reads the whole file; absent when libsndfile cannot open it.
    static std::optional<TrackFile> read(const QString& path);
};

} // namespace tessaro::testing
