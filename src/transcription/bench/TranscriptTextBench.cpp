// Speed of the transcript text tools on meeting-sized inputs: tokenising, BM25 over many
// passages, the noise filter over a long transcript and the corrector on deliverable texts.

#include "transcription/PassageRanking.h"
#include "transcription/SearchTokens.h"
#include "transcription/TechnicalTermCorrector.h"
#include "transcription/TranscriptNoiseFilter.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

using namespace Qt::StringLiterals;
using namespace tessaro;

const QStringList vocabulary{
    u"presupuesto"_s, u"reunión"_s, u"equipo"_s,   u"lanzamiento"_s, u"cliente"_s, u"budget"_s,  u"hiring"_s,
    u"quarter"_s,     u"roadmap"_s, u"the"_s,      u"de"_s,          u"la"_s,      u"Acción"_s,  u"también"_s,
    u"deadline"_s,    u"marketing"_s, u"ventas"_s, u"and"_s,         u"we"_s,      u"próximo"_s, u"revisión"_s,
};

/// A sentence of `words` words drawn from the vocabulary, with punctuation.
QString sentence(QRandomGenerator& random, int words)
{
    QStringList list;
    for (int i = 0; i < words; ++i)
        list.append(vocabulary[random.bounded(int(vocabulary.size()))]);
    return list.join(u' ') + u"."_s;
}

/// A transcript of `count` segments of 6 to 30 words, four seconds apart.
std::vector<TranscriptSegmentDTO> transcript(int count)
{
    QRandomGenerator random(7);
    std::vector<TranscriptSegmentDTO> segments;
    for (int i = 0; i < count; ++i)
        segments.push_back({sentence(random, 6 + random.bounded(25)), i * 4.0, i * 4.0 + 3.5, Speaker::remote, 0, std::nullopt});
    return segments;
}

void SearchTokensOfASegment(benchmark::State& state)
{
    QRandomGenerator random(1);
    const QString text = sentence(random, 40);
    for (auto _ : state)
        benchmark::DoNotOptimize(searchTokens(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(SearchTokensOfASegment);

void Bm25OverPassages(benchmark::State& state)
{
    QRandomGenerator random(2);
    QStringList documents;
    for (int i = 0; i < state.range(0); ++i)
        documents.append(sentence(random, 90)); // about 600 characters, one passage
    const QString query = u"¿Qué se dijo del presupuesto de marketing y el lanzamiento?"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(bm25Scores(query, documents));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Bm25OverPassages)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void NoiseVerdictsOfATranscript(benchmark::State& state)
{
    const auto segments = transcript(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(noiseVerdicts(segments, {u"Orvanta"_s, u"Core ML"_s}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(NoiseVerdictsOfATranscript)->Arg(900)->Unit(benchmark::kMillisecond); // an hour of speech

void BuildPassagesOfATranscript(benchmark::State& state)
{
    const auto segments = transcript(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildPassages(segments, 600, {}));
}
BENCHMARK(BuildPassagesOfATranscript)->Arg(900)->Unit(benchmark::kMillisecond);

void CorrectorOnDeliverableTexts(benchmark::State& state)
{
    QRandomGenerator random(3);
    QString transcriptText;
    for (const auto& segment : transcript(900))
        transcriptText += segment.text + u' ';
    const TechnicalTermCorrector corrector(transcriptText + u" swift xcode wwdc"_s,
                                           {{u"Kubernetes"_s, std::nullopt}, {u"Orvanta Labs"_s, std::nullopt}});
    QStringList texts;
    for (int i = 0; i < 100; ++i)
        texts.append(sentence(random, 30) + u" core lloy antropic Kubernates"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(corrector.apply(texts));
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(CorrectorOnDeliverableTexts)->Unit(benchmark::kMillisecond);

} // namespace
