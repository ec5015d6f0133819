#pragma once

#include "store/TranscriptSegment.h"

#include <QJsonObject>

#include <optional>
#include <vector>

namespace tessaro {

/// Which stretches of an original recording were kept in its trimmed audio (silences cut out by
/// the recording device) and where each lies there, to move times between the two timelines.
/// Transcripts and playback positions live on the original timeline; the file is the trimmed one.
struct SilenceTimeMap {
    /// One kept stretch, in seconds.
    struct Entry {
        double trimmedStart = 0;  ///< where it begins in the trimmed audio
        double originalStart = 0; ///< where it begins in the original recording
        double duration = 0;      ///< its length, the same in both timelines

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    /// The kept stretches in order; the mappings rely on that order.
    std::vector<Entry> entries;

    /// The trimmed time of an original time; a time inside a removed silence maps to the start
    /// of the next kept stretch. An empty map leaves times unchanged.
    double trimmedTime(double original) const;
    /// The original time of the start of an interval in the trimmed audio. Needs an entry.
    double originalTime(double trimmed) const;
    /// The original time of the end of an interval: an end exactly at the end of a kept stretch
    /// stays in that stretch. Needs an entry.
    double originalEndTime(double trimmed) const;

    /// True when no stretch moved (every offset below half a millisecond); true for an empty map.
    bool isIdentity() const;
    /// True for a well-formed map: stretches back to back in the trimmed audio from 0, in order
    /// and not overlapping on the original timeline, each of a positive, finite length.
    bool isValid() const;

    /// The segments moved from the trimmed audio to the original timeline (an end never before
    /// its start); unchanged when the map is empty or an identity.
    std::vector<TranscriptSegmentDTO> originalSegments(std::vector<TranscriptSegmentDTO> segments) const;

    /// The JSON form {"entries": [{"trimmedStart", "originalStart", "duration"}]}.
    QJsonObject toJson() const;
    /// Reads the JSON form; none when a key is missing or not a number.
    static std::optional<SilenceTimeMap> fromJson(const QJsonObject& object);

    friend bool operator==(const SilenceTimeMap&, const SilenceTimeMap&) = default;
};

} // namespace tessaro
