#include "ai/internal/LlamaEmbeddingModel.h"

#include "ai/internal/AILogging.h"
#include "ai/internal/GgufModelFile.h"
#include "ai/internal/LlamaLog.h"

#include <llama.h>

#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// Sentence embedding models read short texts: more context only costs memory.
constexpr int kMaximumContext = 512;
// Embedding one sentence at a time gains little from many threads, and the memory's worker
// shares the processor with the rest of the application.
constexpr int kMaximumThreads = 4;

} // namespace

LlamaEmbeddingModel::LlamaEmbeddingModel(llama_model* model, llama_context* context)
    : m_model(model)
    , m_context(context)
    , m_dimension(llama_model_n_embd(model))
    , m_batch(std::make_unique<llama_batch>(llama_batch_init(int(llama_n_ubatch(context)), 0, 1)))
{
}

LlamaEmbeddingModel::~LlamaEmbeddingModel()
{
    llama_batch_free(*m_batch);
    llama_free(m_context);
    llama_model_free(m_model);
}

std::expected<std::shared_ptr<LlamaEmbeddingModel>, QString> LlamaEmbeddingModel::load(const QString& path)
{
    prepareLlamaRuntime();
    if (!QFile::exists(path))
        return std::unexpected(u"el archivo %1 no existe"_s.arg(path));
    // llama.cpp trusts a file's tables and may abort on a broken one: it only ever sees checked files.
    if (const auto checked = checkGgufModelFile(path); !checked)
        return std::unexpected(u"el archivo %1 no es un modelo que se pueda cargar (%2)"_s.arg(path, checked.error()));
    llama_model* model = llama_model_load_from_file(QFile::encodeName(path).constData(), llama_model_default_params());
    if (!model)
        return std::unexpected(u"llama.cpp no pudo cargar el archivo %1"_s.arg(path));

    llama_context_params parameters = llama_context_default_params();
    const int trained = llama_model_n_ctx_train(model);
    const auto context = std::uint32_t(trained > 0 ? std::min(trained, kMaximumContext) : kMaximumContext);
    // A whole text goes through in one step, as models that read in both directions require.
    parameters.n_ctx = context;
    parameters.n_batch = context;
    parameters.n_ubatch = context;
    parameters.n_seq_max = 1;
    parameters.embeddings = true;
    parameters.pooling_type = LLAMA_POOLING_TYPE_UNSPECIFIED; // the model's own
    parameters.n_threads = std::clamp(QThread::idealThreadCount(), 1, kMaximumThreads);
    parameters.n_threads_batch = parameters.n_threads;
    parameters.no_perf = true;
    llama_context* llamaContext = llama_init_from_model(model, parameters);
    if (!llamaContext) {
        llama_model_free(model);
        return std::unexpected(u"el modelo de %1 no se pudo preparar"_s.arg(path));
    }
    const enum llama_pooling_type pooling = llama_pooling_type(llamaContext);
    if (pooling == LLAMA_POOLING_TYPE_NONE || pooling == LLAMA_POOLING_TYPE_RANK) {
        llama_free(llamaContext);
        llama_model_free(model);
        return std::unexpected(u"el modelo de %1 no da un vector por frase"_s.arg(path));
    }
    auto loaded = std::shared_ptr<LlamaEmbeddingModel>(new LlamaEmbeddingModel(model, llamaContext));
    qCInfo(lcAI, "Modelo de frases cargado: %s (vectores de %d, %d tokens de contexto)", qUtf8Printable(path),
           loaded->dimension(), int(context));
    return loaded;
}

std::vector<std::int32_t> LlamaEmbeddingModel::tokens(const std::string& text) const
{
    const llama_vocab* vocab = llama_model_get_vocab(m_model);
    // The model's own start and end markers are added; the text's words are never read as markers.
    std::vector<llama_token> tokens(text.size() + 4);
    int count = llama_tokenize(vocab, text.data(), int(text.size()), tokens.data(), int(tokens.size()), true, false);
    if (count < 0) {
        tokens.resize(std::size_t(-count));
        count = llama_tokenize(vocab, text.data(), int(text.size()), tokens.data(), int(tokens.size()), true, false);
    }
    tokens.resize(std::size_t(std::max(count, 0)));
    // llama.cpp may round the context up; one step reads at most a micro-batch, which is never
    // longer than the positions the model was trained for.
    const std::size_t context = llama_n_ubatch(m_context);
    if (tokens.size() > context) {
        // The end marker stays last, as the model saw every text end in training.
        const llama_token last = tokens.back();
        tokens.resize(context);
        if (llama_vocab_get_add_eos(vocab))
            tokens.back() = last;
    }
    return tokens;
}

std::optional<EmbeddingVector> LlamaEmbeddingModel::embed(const QString& text)
{
    const std::scoped_lock lock(m_running);
    const std::vector<llama_token> input = tokens(text.toStdString());
    if (input.empty())
        return std::nullopt;

    llama_batch& batch = *m_batch;
    for (std::size_t i = 0; i < input.size(); ++i) {
        batch.token[i] = input[i];
        batch.pos[i] = llama_pos(i);
        batch.n_seq_id[i] = 1;
        batch.seq_id[i][0] = 0;
        batch.logits[i] = true;
    }
    batch.n_tokens = int(input.size());
    llama_memory_clear(llama_get_memory(m_context), true);
    if (const int result = llama_decode(m_context, batch); result != 0) {
        qCWarning(lcAI, "El modelo de frases no pudo leer un texto (llama_decode %d)", result);
        return std::nullopt;
    }
    const float* pooled = llama_get_embeddings_seq(m_context, 0);
    if (!pooled)
        return std::nullopt;

    EmbeddingVector vector(pooled, pooled + m_dimension);
    double squares = 0;
    for (const double value : vector)
        squares += value * value;
    const double norm = std::sqrt(squares);
    if (!std::isfinite(norm) || norm == 0)
        return std::nullopt;
    for (double& value : vector)
        value /= norm;
    return vector;
}

} // namespace tessaro
