#pragma once

#include "speakers/internal/SpeakerClustering.h"

namespace tessaro {

/// The tuning of the acoustic analysis: speech windows, voicing, turns and clustering. The
/// acoustic diarizer, the speaker embedder and live tracking use `defaults()` unchanged; the
/// model-based diarizer has its own (`modelDefaults()`).
struct AcousticDiarizationConfiguration {
    double windowDuration = 1.5;              ///< seconds of one analysis window
    double windowHop = 0.5;                   ///< seconds between window starts
    double minimumVoicedFraction = 0.3;       ///< voiced share of a window without speech hints
    double minimumVoicedFractionWithHints = 0.1; ///< the same when hints name speech segments
    float voicedRangeDecibels = 30;           ///< how far below the loud level a frame is still voiced
    float voicedFloorDecibels = -60;          ///< the voicing threshold never goes below this
    double minimumTurn = 1.0;                 ///< shorter turns join a neighbour
    double maximumGapInTurn = 2.0;            ///< longest silence inside one speaker's turn
    double hintSnapDistance = 1.0;            ///< how far a speaker change moves onto a hinted change
    SpeakerClustering::Configuration clustering;

    static AcousticDiarizationConfiguration defaults() { return {}; }
    /// The tuning of the model-based diarizer: model vectors are scaled to unit length, not
    /// standardised, and clusters with similar centroids merge at the end.
    static AcousticDiarizationConfiguration modelDefaults()
    {
        AcousticDiarizationConfiguration configuration;
        configuration.clustering.cosineThreshold = 0.6f;
        configuration.clustering.separationThreshold = 0;
        configuration.clustering.minimumClusterFraction = 0.02;
        configuration.clustering.minimumClusterWindows = 9;
        configuration.clustering.standardizes = false;
        configuration.clustering.centroidMergeThreshold = 0.6f;
        return configuration;
    }

    friend bool operator==(const AcousticDiarizationConfiguration&, const AcousticDiarizationConfiguration&) = default;
};

} // namespace tessaro
