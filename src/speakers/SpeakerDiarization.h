#pragma once

#include "speakers/SpeakerEmbedding.h"
#include "store/TimeRange.h"
#include "store/SilenceTimeMap.h"

#include <QtGlobal>

#include <map>
#include <optional>
#include <vector>

namespace tessaro {

/// What an earlier preprocessing pass knows of a recording. Passed as one optional value: either
/// all of it or no hints at all.
struct DiarizationHints {
    /// Spans known to hold speech, in seconds of the original recording.
    std::vector<TimeRange> speechSegments;
    /// Instants (seconds of the original recording) where the speaker was seen to change.
    std::vector<double> speakerChanges;
    /// Present when the audio file is the recording with its silences cut out.
    std::optional<SilenceTimeMap> timeMap;

    friend bool operator==(const DiarizationHints&, const DiarizationHints&) = default;
};

/// One stretch of one speaker's talk, in seconds.
struct SpeakerTurn {
    double start = 0;
    double end = 0;
    qint64 speaker = 0; ///< speaker number, 1 and up

    friend bool operator==(const SpeakerTurn&, const SpeakerTurn&) = default;
};

/// Who spoke when in one recording. Speaker numbers are 1, 2, 3, … in the order of their first
/// turn; 0 is never used here and stands for "no speaker" elsewhere.
struct SpeakerDiarizationResult {
    std::vector<SpeakerTurn> turns;                       ///< in time order
    qint64 speakerCount = 0;                              ///< distinct speaker numbers in `turns`
    std::map<qint64, std::vector<float>> speakerEmbeddings; ///< a voice vector per speaker that has one
    SpeakerEmbeddingKind embeddingKind = SpeakerEmbeddingKind::acoustic(1); ///< kind of every vector

    /// The result of a recording without speech: no turns, no speakers, acoustic version 1.
    static SpeakerDiarizationResult empty();

    /// The speaker of a span (start and end in either order): the greatest overlap (the smaller
    /// number between equals), else the nearest turn within 3 seconds, else 0.
    qint64 speakerIndex(double start, double end) const;
    /// One speaker number per span; all 0 unless the result has a turn and at least
    /// `minimumSpeakers` speakers (at least one when the minimum is 0 or less).
    std::vector<qint64> speakerIndexes(const std::vector<TimeRange>& spans, qint64 minimumSpeakers) const;
    /// Seconds of talk per speaker that has a turn; a reversed turn adds 0.
    std::map<qint64, double> talkTimeBySpeaker() const;

    friend bool operator==(const SpeakerDiarizationResult&, const SpeakerDiarizationResult&) = default;
};

} // namespace tessaro
