// Real-time factor of a five-minute recording through the transcription service with each
// engine, and whisper.cpp's own run of the same file beside it, doing the same work: the same
// model, threads and decoding parameters, the model loaded inside the timed run on both sides.
// whisper.cpp runs twice: over the whole file in one call, and over the very
// stretches our service decodes. Each of its runs reports our time over its own ("ours_over_this":
// whole-file and same-stretches ratios) when the service ran first in the same process; what
// separates the same-stretches run from ours is the level pass (BM_LevelPass) and our set-up.
#include "transcription/internal/EngineSpeechRecognizerFactory.h"
#include "transcription/SpeechActivity.h"
#include "transcription/SpeechModels.h"
#include "transcription/internal/SpeechTranscriptionService.h"
#include "transcription/internal/SettingsSpeechAssetInventory.h"
#include "transcription/internal/SpeechStretches.h"
#include "transcription/internal/WhisperDecodingParameters.h"
#include "transcription/testing/SpeechFixtures.h"
#include "transcription/testing/TinyWhisperModel.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <whisper.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>

namespace {

using namespace tessaro;
using namespace Qt::StringLiterals;

// Five minutes of flite speech, made once per process as a 16 kHz WAV.
struct Fixture {
    testing::SpeechFixtures speech;
    QString track;
    double seconds = 0;
    QTemporaryDir models;
    QString tinyModel;

    Fixture()
    {
        track = speech.meeting(300);
        seconds = double(testing::readWavSamples(track).size()) / kSpeechSampleRate;
        tinyModel = models.filePath(u"ggml-tiny-test.bin"_s);
        if (!testing::writeTinyWhisperModel(tinyModel))
            tinyModel.clear();
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

QString realModel()
{
    const QString path = qEnvironmentVariable("TESSARO_TEST_WHISPER_MODEL");
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

// The assets are ready: no reservation bookkeeping to speak of, nothing to install.
SpeechAssets readyAssets()
{
    return {[](QSettings& defaults) -> std::unique_ptr<SpeechAssetInventory> {
                return std::make_unique<SettingsSpeechAssetInventory>(defaults,
                                                                      speechModelStore(defaultSpeechModels(defaults)));
            },
            [](const ModelDescriptor&, std::stop_token) -> std::expected<void, TranscriptionError> { return {}; }};
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Wall seconds per run of our service, by model, for the ratios of whisper.cpp's runs.
QHash<QString, double>& serviceSeconds()
{
    static QHash<QString, double> seconds;
    return seconds;
}

void reportRealTimeFactor(benchmark::State& state, double audioSeconds)
{
    state.counters["audio_s"] = audioSeconds;
    // Time over audio time: below 1 is faster than real time (printed with an "s" suffix).
    state.counters["rtf"] = benchmark::Counter(double(state.iterations()) * audioSeconds,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The whole service on the five-minute track: engine choice, loading the model, the level pass,
// reading, decoding only the voiced stretches.
void transcribeThroughService(benchmark::State& state, const QString& modelName, TranscriptionEngine engine,
                              const QString& model, WhisperDecoding decoding)
{
    Fixture& f = fixture();
    const TranscriptionEngineChoice choice{engine, SpeechLocale::fromIdentifier(u"en-US"_s)};
    SpeechTranscriptionService service(
        [choice](const SpeechLocale&) { return std::optional(choice); },
        std::make_shared<EngineSpeechRecognizerFactory>(
            [model]() -> std::optional<QString> { return model.isEmpty() ? std::nullopt : std::optional(model); }, decoding),
        readyAssets());
    std::size_t segments = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        auto result = service.transcribe(f.track, std::nullopt, Speaker::me, {}, {}, {});
        seconds += secondsSince(started);
        if (!result) {
            state.SkipWithError(qPrintable(result.error().errorDescription()));
            return;
        }
        segments = result->size();
    }
    if (!modelName.isEmpty())
        serviceSeconds().insert(modelName, seconds / double(state.iterations()));
    state.counters["segments"] = double(segments);
    reportRealTimeFactor(state, f.seconds);
}

// The random-weight test model decodes noise; without temperature fallback, as in the tests,
// since every window of noise would otherwise be decoded six times. Its times say little about a
// real model's, but they keep every path here running where no real model exists.
WhisperDecoding tinyModelDecoding()
{
    return {.temperatureFallback = false, .threads = 0};
}

bool tinyModelMissing(benchmark::State& state)
{
    if (!fixture().tinyModel.isEmpty())
        return false;
    state.SkipWithError("the tiny test model could not be written");
    return true;
}

bool realModelMissing(benchmark::State& state)
{
    if (!realModel().isEmpty())
        return false;
    state.SkipWithError("TESSARO_TEST_WHISPER_MODEL does not name a whisper model file");
    return true;
}

void BM_ServicePocketSphinx(benchmark::State& state)
{
    transcribeThroughService(state, {}, TranscriptionEngine::dictation, {}, {});
}
BENCHMARK(BM_ServicePocketSphinx)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_ServiceWhisperTinyTestModel(benchmark::State& state)
{
    if (!tinyModelMissing(state))
        transcribeThroughService(state, u"tiny"_s, TranscriptionEngine::speech, fixture().tinyModel, tinyModelDecoding());
}
BENCHMARK(BM_ServiceWhisperTinyTestModel)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_ServiceWhisperModel(benchmark::State& state)
{
    if (!realModelMissing(state))
        transcribeThroughService(state, u"real"_s, TranscriptionEngine::speech, realModel(), {});
}
BENCHMARK(BM_ServiceWhisperModel)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The service's first pass alone: the level of every half-second block of the track.
void BM_LevelPass(benchmark::State& state)
{
    for (auto _ : state) {
        auto levels = BlockLevels::measure(fixture().track, {});
        if (!levels) {
            state.SkipWithError(qPrintable(levels.error()));
            return;
        }
        benchmark::DoNotOptimize(levels->levels.data());
    }
    reportRealTimeFactor(state, fixture().seconds);
}
BENCHMARK(BM_LevelPass)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stretches our service decodes in the fixture, found as its first pass finds them.
std::vector<TimeRange> serviceStretches()
{
    const auto levels = BlockLevels::measure(fixture().track, {});
    if (!levels)
        return {};
    const auto voiced = SpeechActivity::voicedRanges(levels->levels, BlockLevels::kBlockSeconds, levels->duration);
    return speechStretches(levels->levels, voiced, levels->duration, kMaxSpeechStretchSeconds);
}

std::vector<TimeRange> wholeFile()
{
    return {TimeRange{0, fixture().seconds}};
}

// whisper.cpp on its own over `stretches` of the fixture (one whisper_full call each), with the
// decoding parameters our recognizer uses and the model loaded (on the CPU, as ours) and freed
// inside the timed run. Reports our service's time over this one ("ours_over_this") when the
// service ran with the same model earlier in the process.
void whisperCppDirect(benchmark::State& state, const QString& modelName, const QString& model,
                      const WhisperDecoding& decoding, const std::vector<TimeRange>& stretches)
{
    const std::vector<float> samples = testing::readWavSamples(fixture().track);
    const QByteArray language = "en";
    // Never stopped; polled as our recognizer's stop is, so that both sides do the same work.
    std::stop_token neverStopped;
    const whisper_full_params params = whisperDecodingParameters(language, {}, decoding, &neverStopped);
    whisper_context_params contextParams = whisper_context_default_params();
    contextParams.use_gpu = false;
    double decodedSeconds = 0;
    double seconds = 0;
    int segments = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        whisper_context* context =
            whisper_init_from_file_with_params(QFile::encodeName(model).constData(), contextParams);
        if (!context) {
            state.SkipWithError("whisper could not load the model");
            return;
        }
        decodedSeconds = 0;
        segments = 0;
        for (const TimeRange& stretch : stretches) {
            const auto first = std::min(std::size_t(std::llround(stretch.start * kSpeechSampleRate)), samples.size());
            const auto last = std::min(std::size_t(std::llround(stretch.end * kSpeechSampleRate)), samples.size());
            if (last <= first)
                continue;
            if (whisper_full(context, params, samples.data() + first, int(last - first)) != 0) {
                state.SkipWithError("whisper_full failed");
                break;
            }
            decodedSeconds += double(last - first) / kSpeechSampleRate;
            segments += whisper_full_n_segments(context);
        }
        whisper_free(context);
        seconds += secondsSince(started);
    }
    state.counters["segments"] = double(segments);
    state.counters["decoded_audio_s"] = decodedSeconds;
    reportRealTimeFactor(state, fixture().seconds);
    if (const double ours = serviceSeconds().value(modelName); ours > 0 && seconds > 0)
        state.counters["ours_over_this"] = ours / (seconds / double(state.iterations()));
}

void BM_WhisperCppWholeFileTinyTestModel(benchmark::State& state)
{
    if (!tinyModelMissing(state))
        whisperCppDirect(state, u"tiny"_s, fixture().tinyModel, tinyModelDecoding(), wholeFile());
}
BENCHMARK(BM_WhisperCppWholeFileTinyTestModel)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_WhisperCppSameStretchesTinyTestModel(benchmark::State& state)
{
    if (!tinyModelMissing(state))
        whisperCppDirect(state, u"tiny"_s, fixture().tinyModel, tinyModelDecoding(), serviceStretches());
}
BENCHMARK(BM_WhisperCppSameStretchesTinyTestModel)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_WhisperCppWholeFile(benchmark::State& state)
{
    if (!realModelMissing(state))
        whisperCppDirect(state, u"real"_s, realModel(), {}, wholeFile());
}
BENCHMARK(BM_WhisperCppWholeFile)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_WhisperCppSameStretches(benchmark::State& state)
{
    if (!realModelMissing(state))
        whisperCppDirect(state, u"real"_s, realModel(), {}, serviceStretches());
}
BENCHMARK(BM_WhisperCppSameStretches)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
