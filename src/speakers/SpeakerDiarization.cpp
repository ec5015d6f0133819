#include "speakers/SpeakerDiarization.h"

#include <algorithm>
#include <limits>

namespace tessaro {

namespace {

/// Farthest a span may lie from the nearest turn and still take its speaker.
constexpr double kNearestTurnReach = 3.0;

} // namespace

SpeakerDiarizationResult SpeakerDiarizationResult::empty()
{
    return {};
}

qint64 SpeakerDiarizationResult::speakerIndex(double start, double end) const
{
    const double lo = std::min(start, end);
    const double hi = std::max(start, end);

    std::map<qint64, double> overlap;
    for (const SpeakerTurn& turn : turns) {
        if (turn.end > lo && turn.start < hi)
            overlap[turn.speaker] += std::min(hi, turn.end) - std::max(lo, turn.start);
    }
    // The map runs in ascending speaker number, so a strict comparison keeps the smaller number.
    qint64 best = 0;
    double bestOverlap = -std::numeric_limits<double>::infinity();
    for (const auto& [speaker, seconds] : overlap) {
        if (seconds > bestOverlap) {
            best = speaker;
            bestOverlap = seconds;
        }
    }
    if (!overlap.empty() && bestOverlap > 0)
        return best;

    if (turns.empty())
        return 0;
    const SpeakerTurn* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const SpeakerTurn& turn : turns) {
        double distance = 0;
        if (turn.end <= lo)
            distance = lo - turn.end;
        else if (turn.start >= hi)
            distance = turn.start - hi;
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &turn;
            nearestDistance = distance;
        }
    }
    return nearestDistance <= kNearestTurnReach ? nearest->speaker : 0;
}

std::vector<qint64> SpeakerDiarizationResult::speakerIndexes(const std::vector<TimeRange>& spans,
                                                             qint64 minimumSpeakers) const
{
    const bool usable = !turns.empty() && speakerCount >= std::max<qint64>(minimumSpeakers, 1);
    std::vector<qint64> indexes;
    indexes.reserve(spans.size());
    for (const TimeRange& span : spans)
        indexes.push_back(usable ? speakerIndex(span.start, span.end) : 0);
    return indexes;
}

std::map<qint64, double> SpeakerDiarizationResult::talkTimeBySpeaker() const
{
    std::map<qint64, double> talk;
    for (const SpeakerTurn& turn : turns)
        talk[turn.speaker] += std::max(0.0, turn.end - turn.start);
    return talk;
}

} // namespace tessaro
