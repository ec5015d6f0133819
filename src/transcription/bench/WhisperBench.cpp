#include "transcription/internal/WhisperRecognizer.h"
#include "transcription/testing/SpeechFixtures.h"
#include "transcription/tests/WhisperTestModels.h"


#include <benchmark/benchmark.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace tessaro;
using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

testing::WhisperTestModel modelFor(const benchmark::State& state)
{
    return state.range(0) == 0 ? testing::tinyWhisperTestModel() : testing::realWhisperTestModel();
}

// About a minute of flite speech: every test sentence in two voices, a second of silence between.
const std::vector<float>& minuteOfSpeech()
{
    static testing::SpeechFixtures speech;
    static const std::vector<float> samples = [] {
        QStringList wavs;
        for (const QString& voice : {u"awb"_s, u"rms"_s})
            for (const QString& sentence : testing::whisperTestSentences())
                wavs.append(speech.spoken(sentence, voice));
        return testing::readWavSamples(speech.joinedWithSilence(wavs, 1.0));
    }();
    return samples;
}

// Real-time factor ("rtf": seconds of decoding per second of audio) of a track decoded in 30 s
// stretches, as the transcription service hands them over. The tiny model decodes without
// temperature fallback (its noise would trigger every fallback) on one thread; a real model with
// the defaults.
void BM_WhisperDecode(benchmark::State& state)
{
    const testing::WhisperTestModel model = modelFor(state);
    if (model.path.isEmpty()) {
        state.SkipWithError(model.skipReason.toStdString().c_str());
        return;
    }
    const std::vector<float>& samples = minuteOfSpeech();
    if (samples.empty()) {
        state.SkipWithError("no speech fixture");
        return;
    }
    const WhisperDecoding decoding{.temperatureFallback = model.name == u"real"_s, .threads = model.threads};
    auto recognizer = WhisperRecognizer::load(model.path, u"en"_s, {}, decoding);
    if (!recognizer) {
        state.SkipWithError("the model does not load");
        return;
    }
    const size_t stretch = size_t(kMaxSpeechStretchSeconds * kSpeechSampleRate);
    const double audioSeconds = double(samples.size()) / kSpeechSampleRate;
    double decodingSeconds = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        for (size_t at = 0; at < samples.size(); at += stretch) {
            const auto part = std::span(samples).subspan(at, std::min(stretch, samples.size() - at));
            auto results = (*recognizer)->recognize(part, double(at) / kSpeechSampleRate, {});
            benchmark::DoNotOptimize(results);
        }
        decodingSeconds += std::chrono::duration<double>(Clock::now() - started).count();
    }
    state.counters["audio_s"] = audioSeconds;
    state.counters["rtf"] = decodingSeconds / (audioSeconds * double(state.iterations()));
}
BENCHMARK(BM_WhisperDecode)->ArgName("real")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// How long a decode takes to end once its stop is requested ("stop_ms"), on a 30 s stretch
// decoded the slowest way (with temperature fallback).
void BM_WhisperStop(benchmark::State& state)
{
    const testing::WhisperTestModel model = modelFor(state);
    if (model.path.isEmpty()) {
        state.SkipWithError(model.skipReason.toStdString().c_str());
        return;
    }
    const std::vector<float>& all = minuteOfSpeech();
    const auto samples = std::span(all).first(std::min(all.size(), size_t(kMaxSpeechStretchSeconds * kSpeechSampleRate)));
    auto recognizer = WhisperRecognizer::load(model.path, u"en"_s, {}, {.threads = model.threads});
    if (!recognizer) {
        state.SkipWithError("the model does not load");
        return;
    }
    double stopSeconds = 0;
    for (auto _ : state) {
        std::stop_source stop;
        auto decoding = std::async(std::launch::async, [&] { return (*recognizer)->recognize(samples, 0, stop.get_token()); });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const auto requested = Clock::now();
        stop.request_stop();
        decoding.wait();
        stopSeconds += std::chrono::duration<double>(Clock::now() - requested).count();
    }
    state.counters["stop_ms"] = 1000 * stopSeconds / double(state.iterations());
}
BENCHMARK(BM_WhisperStop)->ArgName("real")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
