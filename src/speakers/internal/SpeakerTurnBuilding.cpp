#include "speakers/internal/SpeakerTurnBuilding.h"

#include "speakers/internal/SpeakerClustering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace tessaro::SpeakerTurnBuilding {

namespace {

double clampedDuration(const SpeakerTurn& turn)
{
    return std::max(0.0, turn.end - turn.start);
}

} // namespace

std::vector<SpeakerTurn> turns(std::span<const double> midpoints, std::span<const int> labels,
                               const AcousticDiarizationConfiguration& configuration)
{
    const double half = configuration.windowHop * 0.5;
    std::vector<SpeakerTurn> result;
    const size_t count = std::min(midpoints.size(), labels.size());
    for (size_t i = 0; i < count; ++i) {
        const double m = midpoints[i];
        const qint64 speaker = labels[i] + 1;
        if (!result.empty() && result.back().speaker == speaker
            && configuration.maximumGapInTurn >= (m - half) - result.back().end) {
            result.back().end = m + half;
            continue;
        }
        result.push_back({std::max(0.0, m - half), m + half, speaker});
    }
    return result;
}

std::vector<SpeakerTurn> mergeAdjacentTurns(const std::vector<SpeakerTurn>& turns,
                                            const AcousticDiarizationConfiguration& configuration)
{
    std::vector<SpeakerTurn> merged;
    for (const SpeakerTurn& turn : turns) {
        if (!merged.empty() && merged.back().speaker == turn.speaker
            && turn.start - merged.back().end <= configuration.maximumGapInTurn) {
            merged.back().end = std::max(merged.back().end, turn.end);
            continue;
        }
        merged.push_back(turn);
    }
    return merged;
}

std::vector<SpeakerTurn> absorbShortTurns(std::vector<SpeakerTurn> turns,
                                          const AcousticDiarizationConfiguration& configuration)
{
    while (!turns.empty()) {
        std::optional<size_t> picked;
        qint64 pickedSpeaker = 0;
        double pickedDuration = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < turns.size(); ++i) {
            const SpeakerTurn& turn = turns[i];
            const double duration = clampedDuration(turn);
            if (!(duration < configuration.minimumTurn))
                continue;
            const bool previous = i > 0 && turn.start - turns[i - 1].end <= configuration.maximumGapInTurn;
            const bool next = i + 1 < turns.size() && turns[i + 1].start - turn.end <= configuration.maximumGapInTurn;
            qint64 speaker = 0;
            if (previous && next) {
                const SpeakerTurn& before = turns[i - 1];
                const SpeakerTurn& after = turns[i + 1];
                if (before.speaker == after.speaker)
                    speaker = before.speaker;
                else
                    speaker = clampedDuration(after) > clampedDuration(before) ? after.speaker : before.speaker;
            } else if (previous) {
                speaker = turns[i - 1].speaker;
            } else if (next) {
                speaker = turns[i + 1].speaker;
            } else {
                continue;
            }
            if (speaker == turn.speaker)
                continue;
            if (duration < pickedDuration) {
                picked = i;
                pickedSpeaker = speaker;
                pickedDuration = duration;
            }
        }
        if (!picked)
            break;
        turns[*picked].speaker = pickedSpeaker;
        turns = mergeAdjacentTurns(turns, configuration);
    }
    return turns;
}

std::vector<SpeakerTurn> snapBoundaries(std::vector<SpeakerTurn> turns, std::span<const double> changes,
                                        const AcousticDiarizationConfiguration& configuration)
{
    if (turns.size() < 2 || changes.empty())
        return turns;
    for (size_t i = 1; i < turns.size(); ++i) {
        SpeakerTurn& before = turns[i - 1];
        SpeakerTurn& after = turns[i];
        if (before.speaker == after.speaker)
            continue;
        const double boundary = (before.end + after.start) * 0.5;
        double nearest = changes.front();
        for (double change : changes) {
            if (std::abs(change - boundary) < std::abs(nearest - boundary))
                nearest = change;
        }
        if (std::abs(nearest - boundary) <= configuration.hintSnapDistance && nearest > before.start && nearest < after.end) {
            before.end = nearest;
            after.start = nearest;
        }
    }
    return turns;
}

std::vector<SpeakerTurn> renumberSpeakers(std::vector<SpeakerTurn> turns)
{
    std::vector<int> speakers;
    speakers.reserve(turns.size());
    for (const SpeakerTurn& turn : turns)
        speakers.push_back(int(turn.speaker));
    const std::vector<int> relabelled = SpeakerClustering::relabelByFirstAppearance(speakers);
    for (size_t i = 0; i < turns.size(); ++i)
        turns[i].speaker = relabelled[i] + 1;
    return turns;
}

qint64 speakerCount(const std::vector<SpeakerTurn>& turns)
{
    std::set<qint64> speakers;
    for (const SpeakerTurn& turn : turns)
        speakers.insert(turn.speaker);
    return qint64(speakers.size());
}

std::map<qint64, std::vector<float>> speakerEmbeddings(std::span<const double> midpoints,
                                                       std::span<const std::vector<float>> vectors,
                                                       const std::vector<SpeakerTurn>& turns,
                                                       const SpeakerEmbeddingKind& kind)
{
    std::map<qint64, std::vector<std::vector<float>>> collected;
    const size_t count = std::min(midpoints.size(), vectors.size());
    for (size_t i = 0; i < count && !turns.empty(); ++i) {
        const double m = midpoints[i];
        const SpeakerTurn* owner = nullptr;
        for (const SpeakerTurn& turn : turns) {
            if (turn.start <= m && m <= turn.end) {
                owner = &turn;
                break;
            }
        }
        if (owner == nullptr) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const SpeakerTurn& turn : turns) {
                const double distance = turn.start > m ? turn.start - m : m - turn.end;
                if (owner == nullptr || distance < nearest) {
                    owner = &turn;
                    nearest = distance;
                }
            }
        }
        collected[owner->speaker].push_back(vectors[i]);
    }
    std::map<qint64, std::vector<float>> embeddings;
    for (const auto& [speaker, speakerVectors] : collected) {
        if (auto average = SpeakerEmbedding::average(speakerVectors, kind))
            embeddings.emplace(speaker, std::move(*average));
    }
    return embeddings;
}

SpeakerDiarizationResult result(std::span<const double> midpoints, std::span<const int> labels,
                                std::span<const std::vector<float>> vectors, std::span<const double> speakerChanges,
                                const SpeakerEmbeddingKind& kind, const AcousticDiarizationConfiguration& configuration)
{
    std::vector<SpeakerTurn> built = absorbShortTurns(turns(midpoints, labels, configuration), configuration);
    if (!speakerChanges.empty())
        built = snapBoundaries(std::move(built), speakerChanges, configuration);
    built = renumberSpeakers(std::move(built));

    SpeakerDiarizationResult result;
    result.speakerCount = speakerCount(built);
    result.embeddingKind = kind;
    if (vectors.size() == midpoints.size())
        result.speakerEmbeddings = speakerEmbeddings(midpoints, vectors, built, kind);
    result.turns = std::move(built);
    return result;
}

} // namespace tessaro::SpeakerTurnBuilding
