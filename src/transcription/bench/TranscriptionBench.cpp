#include "transcription/EngineSpeechRecognizerFactory.h"
#include "transcription/SpeechModelStore.h"
#include "transcription/SpeechTranscriptionService.h"
#include "transcription/internal/SettingsSpeechAssetInventory.h"
#include "transcription/testing/SpeechFixtures.h"
#include "transcription/testing/TinyWhisperModel.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <whisper.h>

#include <algorithm>
#include <thread>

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
                                                                      SpeechModelStore(defaultSpeechModels(defaults)));
            },
            [](const SpeechModelDescriptor&, std::stop_token) -> std::expected<void, TranscriptionError> { return {}; }};
}

void reportRealTimeFactor(benchmark::State& state, double audioSeconds)
{
    state.counters["audio_s"] = audioSeconds;
    // Time over audio time: below 1 is faster than real time (printed with an "s" suffix).
    state.counters["rtf"] = benchmark::Counter(double(state.iterations()) * audioSeconds,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The whole service on the five-minute track: engine choice, activity measurement, reading,
// decoding only the voiced stretches.
void transcribeThroughService(benchmark::State& state, TranscriptionEngine engine, const QString& model,
                              WhisperDecoding decoding)
{
    Fixture& f = fixture();
    const TranscriptionEngineChoice choice{engine, SpeechLocale::fromIdentifier(u"en-US"_s)};
    SpeechTranscriptionService service(
        [choice](const SpeechLocale&) { return std::optional(choice); },
        std::make_shared<EngineSpeechRecognizerFactory>(
            [model]() -> std::optional<QString> { return model.isEmpty() ? std::nullopt : std::optional(model); }, decoding),
        readyAssets());
    std::size_t segments = 0;
    for (auto _ : state) {
        auto result = service.transcribe(f.track, std::nullopt, Speaker::me, {}, {}, {});
        if (!result) {
            state.SkipWithError(qPrintable(result.error().errorDescription()));
            return;
        }
        segments = result->size();
    }
    state.counters["segments"] = double(segments);
    reportRealTimeFactor(state, f.seconds);
}

void BM_ServicePocketSphinx(benchmark::State& state)
{
    transcribeThroughService(state, TranscriptionEngine::dictation, {}, {});
}
BENCHMARK(BM_ServicePocketSphinx)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The random-weight test model decodes noise; without temperature fallback, as in the tests,
// since every window of noise would otherwise be decoded six times.
void BM_ServiceWhisperTinyTestModel(benchmark::State& state)
{
    if (fixture().tinyModel.isEmpty()) {
        state.SkipWithError("the tiny test model could not be written");
        return;
    }
    WhisperDecoding decoding;
    decoding.temperatureFallback = false;
    transcribeThroughService(state, TranscriptionEngine::speech, fixture().tinyModel, decoding);
}
BENCHMARK(BM_ServiceWhisperTinyTestModel)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_ServiceWhisperModel(benchmark::State& state)
{
    if (realModel().isEmpty()) {
        state.SkipWithError("TESSARO_TEST_WHISPER_MODEL does not name a whisper model file");
        return;
    }
    transcribeThroughService(state, TranscriptionEngine::speech, realModel(), {});
}
BENCHMARK(BM_ServiceWhisperModel)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// whisper.cpp on its own, as its command-line example runs it: the whole file in one
// whisper_full call with greedy decoding, English, the same model, the same number of threads and
// the same temperature fallback as ours. Loading the model is not timed.
void whisperCppDirect(benchmark::State& state, const QString& model, bool temperatureFallback)
{
    const std::vector<float> samples = testing::readWavSamples(fixture().track);
    whisper_context* context =
        whisper_init_from_file_with_params(QFile::encodeName(model).constData(), whisper_context_default_params());
    if (!context) {
        state.SkipWithError("whisper could not load the model");
        return;
    }
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.language = "en";
    params.n_threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 4); // as WhisperRecognizer
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;
    if (!temperatureFallback)
        params.temperature_inc = 0.0f;
    int segments = 0;
    for (auto _ : state) {
        if (whisper_full(context, params, samples.data(), int(samples.size())) != 0) {
            state.SkipWithError("whisper_full failed");
            break;
        }
        segments = whisper_full_n_segments(context);
    }
    whisper_free(context);
    state.counters["segments"] = double(segments);
    reportRealTimeFactor(state, double(samples.size()) / kSpeechSampleRate);
}

void BM_WhisperCppDirect(benchmark::State& state)
{
    if (realModel().isEmpty()) {
        state.SkipWithError("TESSARO_TEST_WHISPER_MODEL does not name a whisper model file");
        return;
    }
    whisperCppDirect(state, realModel(), true);
}
BENCHMARK(BM_WhisperCppDirect)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The same on the random-weight model: its times say little (it decodes noise, and skipping
// silence changes what it decodes), but it keeps this path running where no real model exists.
void BM_WhisperCppDirectTinyTestModel(benchmark::State& state)
{
    if (fixture().tinyModel.isEmpty()) {
        state.SkipWithError("the tiny test model could not be written");
        return;
    }
    whisperCppDirect(state, fixture().tinyModel, false);
}
BENCHMARK(BM_WhisperCppDirectTinyTestModel)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
