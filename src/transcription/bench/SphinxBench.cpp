#include "transcription/internal/PocketSphinxRecognizer.h"
#include "transcription/testing/SpeechFixtures.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace tessaro;
using namespace Qt::StringLiterals;

// About a minute of flite speech: six paragraphs with a second of silence around each.
std::vector<float> minuteOfSpeech(testing::SpeechFixtures& fixtures)
{
    const QStringList paragraphs{
        u"Good morning everyone. Thank you for joining the weekly planning meeting. Today we will review the budget, "
        u"the schedule for the new release, and the results of the customer survey."_s,
        u"The budget for the second quarter is slightly above our forecast. Most of the difference comes from travel "
        u"and from the new servers that we ordered in March."_s,
        u"The release is planned for the end of next month. The team has finished the main features, and the "
        u"remaining work is testing, documentation and a few small fixes."_s,
        u"The customer survey shows that people like the new design, but they would like faster search and better "
        u"support for working offline. We will discuss these points next week."_s,
        u"Before we finish, please send me your notes from the workshop, and remember that the office will be "
        u"closed on Friday afternoon for the fire drill."_s,
        u"Finally, I would like to thank the support team for their hard work during the outage last weekend. "
        u"Let us meet again on Tuesday at ten o'clock. Thank you all."_s,
    };
    QStringList files;
    for (const QString& paragraph : paragraphs)
        files.append(fixtures.spoken(paragraph, u"awb"_s));
    return testing::readWavSamples(fixtures.joinedWithSilence(files, 1.0));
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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
