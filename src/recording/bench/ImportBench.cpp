#include "recording/internal/FFmpegAudioImporter.h"
#include "recording/tests/MediaFixtures.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace tessaro;

// Import speed of a 48 kHz speech recording: minutes of audio converted per second of wall
// time, reported as "audio_min/s".
void BM_ImportSpeech(benchmark::State& state)
{
    const int minutes = int(state.range(0));
    testing::MediaFixtures media;
    const QString source = media.longSpeechWav(minutes);
    QTemporaryDir store;
    const auto files = FileStore::create(store.path());
    if (!files) {
        state.SkipWithError("no file store");
        return;
    }
    const FFmpegAudioImporter importer(*files);
    for (auto _ : state) {
        const ImportOutcome outcome = importer.run({source, QStringLiteral("bench"), false, std::nullopt, {}}, {});
        if (!outcome) {
            state.SkipWithError("import failed");
            return;
        }
        state.PauseTiming();
        (void)files->removeDirectory(outcome->meetingID);
        state.ResumeTiming();
    }
    state.counters["audio_min/s"] =
        benchmark::Counter(double(minutes) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ImportSpeech)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
