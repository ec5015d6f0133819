// Measures the application's meeting memory over a generated library of 1,000 meetings of 200
// transcript segments: the first search after launch (every entry built), a search with the
// semantic boost once the entries exist, and the first related-meetings lookup (every ready
// meeting's profile embedded). Sentence embeddings come from no model (model:0), the tiny
// random-weight model written at start (model:1) and the real model named by
// TESSARO_TEST_EMBEDDING_MODEL (model:2).
#include "ai/SentenceEmbeddings.h"
#include "ai/testing/TinyLlamaModel.h"
#include "memory/MeetingMemoryService.h"
#include "memory/tests/fixtures/GeneratedLibrary.h"

#include <qcoro/qcorotask.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

constexpr int kMeetings = 1000;
constexpr int kSegments = 200;

const testing::GeneratedLibrary& library()
{
    static const testing::GeneratedLibrary generated(kMeetings, kSegments);
    return generated;
}

/// The tiny model's file, written once.
QString tinyModelPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(u"tiny-embedding.gguf"_s);
        return testing::writeTinyEmbeddingModel(file) ? file : QString();
    }();
    return path;
}

/// Without a model path, a memory without sentence embeddings.
std::unique_ptr<MeetingMemoryService> memoryOver(const QString& modelPath)
{
    return std::make_unique<MeetingMemoryService>(
        MeetingMemoryService::readOnlyStore(library().fileStore(), library().databasePath()),
        modelPath == u"-"_s ? SentenceEmbedderFactory() : sentenceEmbedders(modelPath, {u"en"_s}));
}

/// The model of a benchmark's first argument: 0 none, 1 the tiny one, 2 the real one.
std::optional<QString> modelPath(benchmark::State& state)
{
    if (state.range(0) == 0)
        return u"-"_s;
    if (state.range(0) == 1)
        return tinyModelPath();
    const QString real = qEnvironmentVariable("TESSARO_TEST_EMBEDDING_MODEL");
    if (real.isEmpty())
        return std::nullopt;
    return real;
}

bool ready(benchmark::State& state, const std::optional<QString>& model)
{
    if (!library().isValid()) {
        state.SkipWithError("the library could not be written");
        return false;
    }
    if (!model) {
        state.SkipWithError("TESSARO_TEST_EMBEDDING_MODEL names no model");
        return false;
    }
    if (model->isEmpty()) {
        state.SkipWithError("the tiny embedding model could not be written");
        return false;
    }
    return true;
}

void BM_FirstSearch(benchmark::State& state)
{
    const auto model = modelPath(state);
    if (!ready(state, model))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        auto memory = memoryOver(*model);
        state.ResumeTiming();
        const auto hits = QCoro::waitFor(memory->search(u"budget review"_s));
        benchmark::DoNotOptimize(hits.data());
        state.counters["hits"] = double(hits.size());
        state.PauseTiming();
        memory.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstSearch)->ArgName("model")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SearchWithSemanticBoost(benchmark::State& state)
{
    const auto model = modelPath(state);
    if (!ready(state, model))
        return;
    auto memory = memoryOver(*model);
    QCoro::waitFor(memory->search(u"budget review"_s));
    int query = 0;
    for (auto _ : state) {
        // A new query each time: its vector is made again, as for every search the user types.
        const auto hits = QCoro::waitFor(memory->search(u"budget review %1"_s.arg(query++ % 2 ? u"plan"_s : u"team"_s)));
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_SearchWithSemanticBoost)->ArgName("model")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// A refresh of an unchanged library: the stamps of every meeting and the vocabulary.
void BM_RefreshUnchanged(benchmark::State& state)
{
    if (!ready(state, u"-"_s))
        return;
    auto memory = memoryOver(u"-"_s);
    QCoro::waitFor(memory->refresh());
    for (auto _ : state)
        QCoro::waitFor(memory->refresh());
}
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMillisecond);

void BM_FirstRelatedMeetings(benchmark::State& state)
{
    const auto model = modelPath(state);
    if (!ready(state, model))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        auto memory = memoryOver(*model);
        QCoro::waitFor(memory->refresh());
        state.ResumeTiming();
        const auto result = QCoro::waitFor(memory->relatedMemory(library().ids().last(), 3));
        benchmark::DoNotOptimize(result.related.data());
        state.counters["related"] = double(result.related.size());
        state.PauseTiming();
        memory.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRelatedMeetings)->ArgName("model")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
