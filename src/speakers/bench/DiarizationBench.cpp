// The acoustic diarizer on one hour of the two-voice conversation, repeated, and the cepstral
// features alone; both report seconds of work per hour of audio.

#include "speakers/MFCCExtractor.h"
#include "speakers/internal/AcousticSpeakerDiarizer.h"

#include "speakers/tests/Conversations.h"
#include "transcription/testing/SpeechFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

constexpr double kHour = 3600;

/// One hour of the two-voice conversation, made once per process.
const QString& hourOfConversation()
{
    static testing::SpeechFixtures fixtures;
    static const QString hour = [] {
        const testing::Conversation conversation = fixtures.conversation(testing::twoVoiceMeeting());
        if (conversation.path.isEmpty())
            return QString();
        const int repeats = int(std::ceil(kHour / conversation.duration));
        QStringList inputs;
        for (int i = 0; i < repeats; ++i)
            inputs << conversation.path;
        const QString joined = QDir(fixtures.folder()).filePath(u"hour.wav"_s);
        if (!testing::SpeechFixtures::run(u"sox"_s, inputs << joined << u"trim"_s << u"0"_s << QString::number(kHour)))
            return QString();
        return joined;
    }();
    return hour;
}

/// Wall-clock seconds of work per second of audio, in percent (each iteration is one hour).
void reportShareOfRealTime(benchmark::State& state, const QElapsedTimer& clock)
{
    const double secondsPerHour = double(clock.nsecsElapsed()) / 1e9 / double(state.iterations());
    state.counters["percent_of_real_time"] = 100 * secondsPerHour / kHour;
}

void BM_AcousticDiarizationPerHour(benchmark::State& state)
{
    const QString& hour = hourOfConversation();
    if (hour.isEmpty()) {
        state.SkipWithError("flite or sox could not make the conversation");
        return;
    }
    const AcousticSpeakerDiarizer diarizer;
    qint64 speakers = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        auto result = diarizer.diarize(hour, std::nullopt, {});
        if (!result) {
            state.SkipWithError(qPrintable(result.error().errorDescription()));
            return;
        }
        speakers = result->speakerCount;
        benchmark::DoNotOptimize(result);
    }
    state.counters["speakers"] = double(speakers);
    reportShareOfRealTime(state, clock);
}
BENCHMARK(BM_AcousticDiarizationPerHour)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_CepstralFeaturesPerHour(benchmark::State& state)
{
    // Features of one minute of varied audio at 16 kHz, counted per hour.
    std::vector<float> minute(16000 * 60);
    uint32_t noise = 7;
    for (size_t i = 0; i < minute.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        minute[i] = float(double(noise >> 8) / double(1u << 24) - 0.5) * 0.2f;
    }
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        MFCCExtractor features(16000);
        for (int m = 0; m < 60; ++m)
            features.append(minute);
        benchmark::DoNotOptimize(features.cepstra().data());
    }
    reportShareOfRealTime(state, clock);
}
BENCHMARK(BM_CepstralFeaturesPerHour)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace tessaro
