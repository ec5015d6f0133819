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

    /// Where a sound lies in the track: its first sample in seconds, and how closely the track
    /// matches it there (normalized cross-correlation, 1 for an exact copy at any volume).
    struct Match {
        double seconds = 0;
        double similarity = 0;
    };

    /// Root mean square of all samples; 0 for none.
    double rms() const;
    /// Root mean square of the samples from `fromSeconds` to `toSeconds`; 0 for none.
    double rms(double fromSeconds, double toSeconds) const;
    /// The place where the track is most like `sound` (samples at the track's rate); absent for
    /// a track shorter than the sound or a silent sound.
    std::optional<Match> locate(const std::vector<float>& sound) const;

    /// Reads the whole file; absent when libsndfile cannot open it.
    static std::optional<TrackFile> read(const QString& path);
};

} // namespace tessaro::testing
