#include "transcription/internal/PocketSphinxRecognizer.h"
#include "transcription/testing/SpeechFixtures.h"


#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace tessaro;
using namespace Qt::StringLiterals;

// About a minute of flite speech, read by three voices.
std::vector<float> minuteOfSpeech(testing::SpeechFixtures& fixtures)
{
    return testing::readWavSamples(fixtures.meeting(60));
}

// Real-time factor of PocketSphinx: decoding time over audio time, in the counter "rtf"
// (below 1 is faster than real time; Google Benchmark prints it with an "s" suffix). Decodes
// in 30 s stretches, as transcription does; loading the model is not timed.
void BM_PocketSphinxRealTimeFactor(benchmark::State& state)
{
    testing::SpeechFixtures fixtures;
    const std::vector<float> samples = minuteOfSpeech(fixtures);
    auto recognizer = PocketSphinxRecognizer::create(PocketSphinxModel::installed());
    if (samples.empty() || !recognizer) {
        state.SkipWithError("no speech or no PocketSphinx model");
        return;
    }
    const std::size_t stretch = std::size_t(kMaxSpeechStretchSeconds * kSpeechSampleRate);
    const double audioSeconds = double(samples.size()) / kSpeechSampleRate;
    for (auto _ : state) {
        for (std::size_t start = 0; start < samples.size(); start += stretch) {
            const std::span<const float> part =
                std::span(samples).subspan(start, std::min(stretch, samples.size() - start));
            auto results = (*recognizer)->recognize(part, double(start) / kSpeechSampleRate, {});
            benchmark::DoNotOptimize(results);
        }
    }
    state.counters["audio_s"] = audioSeconds;
    state.counters["rtf"] = benchmark::Counter(double(state.iterations()) * audioSeconds,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PocketSphinxRealTimeFactor)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

} // namespace
