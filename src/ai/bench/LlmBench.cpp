// Prompt and generation speed of language models: through our on-device backend under a
// schema's grammar with the UTF-8 guard, and a bare llama_decode loop on the same model and
// settings beside it, so that the cost of constrained sampling shows.
//
// Rows: real = 0 is the tiny random-weight model written at start; real = 1 is the GGUF file that
// TESSARO_TEST_LLM_MODEL names (skipped without it).
#include "ai/internal/LlamaModelSession.h"
#include "ai/testing/TaskAnswer.h"
#include "ai/testing/TinyLlamaModel.h"

#include <llama.h>

#include <QCoreApplication>
#include <QThread>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using namespace tessaro;
using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

// Tokens the bare loop generates per run.
constexpr int kBareTokens = 128;

struct BenchModel {
    QString path;
    LlamaSettings settings;
    QString skipReason;
};

BenchModel benchModel(const benchmark::State& state)
{
    if (state.range(0) == 0) {
        static QTemporaryDir folder;
        static const QString path = folder.filePath(u"tiny.gguf"_s);
        static const bool written = testing::writeTinyLlamaModel(path);
        // One thread: the tiny model's steps are too small to share out.
        return {written ? path : QString(), {.contextLength = 2048, .threads = 1},
                written ? QString() : u"the tiny model could not be written"_s};
    }
    const QString path = qEnvironmentVariable("TESSARO_TEST_LLM_MODEL");
    if (path.isEmpty())
        return {{}, {}, u"TESSARO_TEST_LLM_MODEL is not set (no real model can be downloaded here)"_s};
    return {path, {}, {}};
}

const QString& meetingPrompt()
{
    static const QString prompt = []() -> QString {
        QString text = u"Transcript of the planning meeting.\n"_s;
        for (int turn = 0; turn < 8; ++turn)
            text += u"Speaker %1: We reviewed the release plan, agreed to move the launch to Friday, and Dana will "
                   "update the checklist before the review on Thursday.\n"_s.arg(turn % 3 + 1);
        return text + u"Write the main task of this meeting."_s;
    }();
    return prompt;
}

void report(benchmark::State& state, const GenerationStatistics& total)
{
    state.counters["prompt_tokens"] = double(total.promptTokens) / double(state.iterations());
    state.counters["generated_tokens"] = double(total.generatedTokens) / double(state.iterations());
    state.counters["prompt_tok_s"] = total.promptSeconds > 0 ? total.promptTokens / total.promptSeconds : 0;
    state.counters["gen_tok_s"] = total.generationSeconds > 0 ? total.generatedTokens / total.generationSeconds : 0;
}

// Through our backend: the chat format, the task grammar, the UTF-8 guard, greedy.
void BM_LlmBackendGrammar(benchmark::State& state)
{
    const BenchModel model = benchModel(state);
    if (model.path.isEmpty()) {
        state.SkipWithError(model.skipReason.toStdString().c_str());
        return;
    }
    auto session = LlamaModelSession::load(model.path, model.settings);
    if (!session) {
        state.SkipWithError(session.error().toStdString().c_str());
        return;
    }
    GenerationRequest request;
    request.instructions = u"Answer with the task as JSON."_s;
    request.prompt = meetingPrompt();
    request.grammar = testing::taskAnswerGrammar();
    request.maximumResponseTokens = 512;
    GenerationStatistics total;
    int parsed = 0;
    for (auto _ : state) {
        GenerationStatistics run;
        const GenerationResult answer = (*session)->generate(request, {}, &run);
        parsed += answer && testing::isTaskAnswer(*answer) ? 1 : 0;
        total.promptTokens += run.promptTokens;
        total.generatedTokens += run.generatedTokens;
        total.promptSeconds += run.promptSeconds;
        total.generationSeconds += run.generationSeconds;
    }
    report(state, total);
    state.counters["parsed"] = double(parsed) / double(state.iterations());
}
BENCHMARK(BM_LlmBackendGrammar)->ArgName("real")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same model and settings with nothing but llama_decode and the most likely token.
void BM_LlmBareDecode(benchmark::State& state)
{
    const BenchModel model = benchModel(state);
    if (model.path.isEmpty()) {
        state.SkipWithError(model.skipReason.toStdString().c_str());
        return;
    }
    // Loaded through our session once, so that the backend and the log are set up alike.
    if (auto session = LlamaModelSession::load(model.path, model.settings); !session) {
        state.SkipWithError(session.error().toStdString().c_str());
        return;
    }
    std::unique_ptr<llama_model, decltype(&llama_model_free)> loaded(
        llama_model_load_from_file(model.path.toLocal8Bit().constData(), llama_model_default_params()), llama_model_free);
    llama_context_params parameters = llama_context_default_params();
    const int trained = llama_model_n_ctx_train(loaded.get());
    parameters.n_ctx = std::uint32_t(std::min(model.settings.contextLength, trained > 0 ? trained : model.settings.contextLength));
    const int threads = model.settings.threads > 0 ? model.settings.threads : std::clamp(QThread::idealThreadCount(), 1, 8);
    parameters.n_threads = threads;
    parameters.n_threads_batch = threads;
    parameters.no_perf = true;
    std::unique_ptr<llama_context, decltype(&llama_free)> context(llama_init_from_model(loaded.get(), parameters), llama_free);
    const llama_vocab* vocab = llama_model_get_vocab(loaded.get());
    const QByteArray text = (u"Answer with the task as JSON.\n\n"_s + meetingPrompt()).toUtf8();
    std::vector<llama_token> prompt(std::size_t(text.size()) + 2);
    int count = llama_tokenize(vocab, text.constData(), int(text.size()), prompt.data(), int(prompt.size()), true, false);
    if (count < 0) {
        prompt.resize(std::size_t(-count));
        count = llama_tokenize(vocab, text.constData(), int(text.size()), prompt.data(), int(prompt.size()), true, false);
    }
    prompt.resize(std::size_t(std::max(count, 0)));
    const int vocabularySize = llama_vocab_n_tokens(vocab);

    GenerationStatistics total;
    for (auto _ : state) {
        llama_memory_clear(llama_get_memory(context.get()), true);
        const auto started = Clock::now();
        if (llama_decode(context.get(), llama_batch_get_one(prompt.data(), int(prompt.size()))) != 0) {
            state.SkipWithError("the prompt could not be decoded");
            return;
        }
        const auto promptRead = Clock::now();
        for (int generated = 0; generated < kBareTokens; ++generated) {
            const float* logits = llama_get_logits_ith(context.get(), -1);
            llama_token token = llama_token(std::max_element(logits, logits + vocabularySize) - logits);
            if (llama_decode(context.get(), llama_batch_get_one(&token, 1)) != 0)
                break;
        }
        total.promptTokens += int(prompt.size());
        total.generatedTokens += kBareTokens;
        total.promptSeconds += std::chrono::duration<double>(promptRead - started).count();
        total.generationSeconds += std::chrono::duration<double>(Clock::now() - promptRead).count();
    }
    report(state, total);
}
BENCHMARK(BM_LlmBareDecode)->ArgName("real")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
