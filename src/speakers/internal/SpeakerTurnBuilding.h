#pragma once

#include "speakers/SpeakerDiarization.h"
#include "speakers/internal/AcousticDiarizationConfiguration.h"

#include <map>
#include <span>
#include <vector>

namespace tessaro {

/// How both diarizers turn labelled speech windows into the turns of a result, in this order:
/// `turns`, `absorbShortTurns`, `snapBoundaries` (only with hinted changes), `renumberSpeakers`,
/// then `speakerEmbeddings`.
namespace SpeakerTurnBuilding {

/// Turns around the window midpoints (seconds, ascending), speaker = label + 1.
std::vector<SpeakerTurn> turns(std::span<const double> midpoints, std::span<const int> labels,
                               const AcousticDiarizationConfiguration& configuration);
/// Joins neighbouring turns of one speaker whose gap is at most `maximumGapInTurn`.
std::vector<SpeakerTurn> mergeAdjacentTurns(const std::vector<SpeakerTurn>& turns,
                                            const AcousticDiarizationConfiguration& configuration);
/// Lets turns shorter than `minimumTurn` take a neighbour's speaker, shortest first.
std::vector<SpeakerTurn> absorbShortTurns(std::vector<SpeakerTurn> turns,
                                          const AcousticDiarizationConfiguration& configuration);
/// Moves each change of speaker onto the nearest hinted change within `hintSnapDistance`.
std::vector<SpeakerTurn> snapBoundaries(std::vector<SpeakerTurn> turns, std::span<const double> changes,
                                        const AcousticDiarizationConfiguration& configuration);
/// Speakers numbered 1, 2, 3, … in order of first appearance.
std::vector<SpeakerTurn> renumberSpeakers(std::vector<SpeakerTurn> turns);
/// The number of distinct speakers.
qint64 speakerCount(const std::vector<SpeakerTurn>& turns);
/// One averaged voice vector per speaker, from the vectors of the windows its turns hold.
std::map<qint64, std::vector<float>> speakerEmbeddings(std::span<const double> midpoints,
                                                       std::span<const std::vector<float>> vectors,
                                                       const std::vector<SpeakerTurn>& turns,
                                                       const SpeakerEmbeddingKind& kind);

/// The whole road from labelled windows to a result: turns, absorption, snapping onto
/// `speakerChanges` (when there are any), renumbering, the count and, with exactly one vector
/// per window, the speakers' voice vectors of `kind`.
SpeakerDiarizationResult result(std::span<const double> midpoints, std::span<const int> labels,
                                std::span<const std::vector<float>> vectors, std::span<const double> speakerChanges,
                                const SpeakerEmbeddingKind& kind, const AcousticDiarizationConfiguration& configuration);

} // namespace SpeakerTurnBuilding

} // namespace tessaro
