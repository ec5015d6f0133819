#include "DiarizationErrorRate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace tessaro::testing {

namespace {

constexpr double kStep = 0.01;

} // namespace

double diarizationErrorRate(const std::vector<ReferenceTurn>& reference, const std::vector<SpeakerTurn>& hypothesis,
                            double collar)
{
    double end = 0;
    for (const ReferenceTurn& turn : reference)
        end = std::max(end, turn.end);
    for (const SpeakerTurn& turn : hypothesis)
        end = std::max(end, turn.end);
    const size_t cells = size_t(std::ceil(end / kStep)) + 1;

    std::map<QString, int> voices;
    for (const ReferenceTurn& turn : reference)
        voices.try_emplace(turn.voice, int(voices.size()));
    std::map<qint64, int> speakers;
    for (const SpeakerTurn& turn : hypothesis)
        speakers.try_emplace(turn.speaker, int(speakers.size()));

    // Per cell: the reference voice (−1 none), the hypothesis speaker (−1 none), and whether it is scored.
    std::vector<int> truth(cells, -1);
    std::vector<int> guess(cells, -1);
    std::vector<bool> scored(cells, true);
    const auto cellOf = [](double t) { return size_t(std::max(0.0, std::round(t / kStep))); };
    for (const ReferenceTurn& turn : reference) {
        for (size_t c = cellOf(turn.start); c < std::min(cells, cellOf(turn.end)); ++c)
            truth[c] = voices.at(turn.voice);
        for (double boundary : {turn.start, turn.end}) {
            for (size_t c = cellOf(boundary - collar); c < std::min(cells, cellOf(boundary + collar)); ++c)
                scored[c] = false;
        }
    }
    for (const SpeakerTurn& turn : hypothesis) {
        for (size_t c = cellOf(turn.start); c < std::min(cells, cellOf(turn.end)); ++c)
            guess[c] = speakers.at(turn.speaker);
    }

    // Overlap counts of every (hypothesis speaker, reference voice) pair, then the best one-to-one mapping.
    const int voiceCount = int(voices.size());
    const int speakerCount = int(speakers.size());
    std::vector<std::vector<double>> overlap(size_t(speakerCount), std::vector<double>(size_t(voiceCount), 0));
    double speech = 0;
    double missed = 0;
    double falseAlarm = 0;
    for (size_t c = 0; c < cells; ++c) {
        if (!scored[c])
            continue;
        if (truth[c] >= 0)
            ++speech;
        if (truth[c] >= 0 && guess[c] < 0)
            ++missed;
        if (truth[c] < 0 && guess[c] >= 0)
            ++falseAlarm;
        if (truth[c] >= 0 && guess[c] >= 0)
            overlap[size_t(guess[c])][size_t(truth[c])] += 1;
    }
    // Try every assignment of speakers to voices (few of each): a speaker maps to a voice or to none.
    double bestMatched = 0;
    const auto search = [&](auto&& self, int speaker, std::vector<bool>& used, double matched) -> void {
        if (speaker == speakerCount) {
            bestMatched = std::max(bestMatched, matched);
            return;
        }
        self(self, speaker + 1, used, matched);
        for (int voice = 0; voice < voiceCount; ++voice) {
            if (used[size_t(voice)])
                continue;
            used[size_t(voice)] = true;
            self(self, speaker + 1, used, matched + overlap[size_t(speaker)][size_t(voice)]);
            used[size_t(voice)] = false;
        }
    };
    std::vector<bool> used(size_t(voiceCount), false);
    search(search, 0, used, 0.0);

    double both = 0;
    for (const auto& row : overlap)
        both += std::accumulate(row.begin(), row.end(), 0.0);
    const double confusion = both - bestMatched;
    return speech > 0 ? (missed + falseAlarm + confusion) / speech : 0.0;
}

} // namespace tessaro::testing
