#pragma once

#include <QList>

namespace tessaro {

/// The level peaks of the live timeline of a recording: one bin per `levelsPerBin` levels, each
/// bin the largest of its levels. The bins stay few by merging neighbours as the recording grows.
struct LivePeaks {
    /// Most bins kept; one more merges neighbouring bins pairwise.
    static constexpr qsizetype maximumBins = 160;

    QList<float> bins;      ///< 0 ... 1, oldest first
    int levelsPerBin = 1;   ///< levels that fill one bin
    int filled = 0;         ///< levels already in the last bin; 0 when it is full

    /// Adds one level: a non-finite level counts as 0 and the level is clamped to 0 ... 1.
    void append(float level);

    friend bool operator==(const LivePeaks&, const LivePeaks&) = default;
};

} // namespace tessaro
