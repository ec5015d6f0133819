#include "ai/internal/LlamaModelSession.h"

#include "ai/internal/AILogging.h"
#include "ai/internal/GgufModelFile.h"
#include "ai/internal/LlamaLog.h"
#include "ai/internal/Utf8GuardSampler.h"

#include <llama.h>

#include <QFile>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// Stand-ins for the request's texts while the chat format is applied; control characters that
// neither a format nor a request contains.
constexpr std::string_view kInstructionsMark = "\x01\x02tessaro-instructions\x02\x01";
constexpr std::string_view kPromptMark = "\x01\x02tessaro-prompt\x02\x01";

struct SamplerDeleter {
    void operator()(llama_sampler* sampler) const { llama_sampler_free(sampler); }
};
using SamplerPointer = std::unique_ptr<llama_sampler, SamplerDeleter>;

int threadCount(int requested)
{
    if (requested > 0)
        return requested;
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

std::string tokenPiece(const llama_vocab* vocab, llama_token token)
{
    std::string piece(16, '\0');
    int length = llama_token_to_piece(vocab, token, piece.data(), int(piece.size()), 0, false);
    if (length < 0) {
        piece.resize(std::size_t(-length));
        length = llama_token_to_piece(vocab, token, piece.data(), int(piece.size()), 0, false);
    }
    piece.resize(std::size_t(std::max(length, 0)));
    return piece;
}

// The chat format with the marks in place of the texts; empty when the model brings no format
// llama.cpp knows.
std::string chatFormat(const llama_model* model, bool withInstructions)
{
    const char* format = llama_model_chat_template(model, nullptr);
    if (!format)
        return {};
    const std::string instructions(kInstructionsMark);
    const std::string prompt(kPromptMark);
    std::vector<llama_chat_message> messages;
    if (withInstructions)
        messages.push_back({"system", instructions.c_str()});
    messages.push_back({"user", prompt.c_str()});
    std::string text(1024, '\0');
    int length = llama_chat_apply_template(format, messages.data(), messages.size(), true, text.data(), int(text.size()));
    if (length > int(text.size())) {
        text.resize(std::size_t(length));
        length = llama_chat_apply_template(format, messages.data(), messages.size(), true, text.data(), int(text.size()));
    }
    if (length < 0)
        return {};
    text.resize(std::size_t(length));
    return text;
}

bool stopRequested(void* data)
{
    return static_cast<const std::stop_token*>(data)->stop_requested();
}

} // namespace

LlamaModelSession::LlamaModelSession(llama_model* model, llama_context* context)
    : m_model(model)
    , m_context(context)
{
    const llama_vocab* vocab = llama_model_get_vocab(model);
    const int tokens = llama_vocab_n_tokens(vocab);
    m_pieces.reserve(std::size_t(tokens));
    for (llama_token token = 0; token < tokens; ++token)
        m_pieces.push_back(tokenPiece(vocab, token));
    m_candidates.resize(std::size_t(tokens));
}

LlamaModelSession::~LlamaModelSession()
{
    llama_free(m_context);
    llama_model_free(m_model);
}

std::expected<std::unique_ptr<LlamaModelSession>, QString> LlamaModelSession::load(const QString& path,
                                                                                   LlamaSettings settings)
{
    prepareLlamaRuntime();

    if (!QFile::exists(path))
        return std::unexpected(u"The model file %1 does not exist."_s.arg(path));
    // llama.cpp trusts a file's tables and may abort on a broken one: it only ever sees checked files.
    if (const auto checked = checkGgufModelFile(path); !checked)
        return std::unexpected(u"The model file %1 is not a model this application can load (%2)."_s.arg(path, checked.error()));
    llama_model_params modelParameters = llama_model_default_params();
    llama_model* model = llama_model_load_from_file(QFile::encodeName(path).constData(), modelParameters);
    if (!model)
        return std::unexpected(u"The model file %1 could not be loaded."_s.arg(path));

    llama_context_params contextParameters = llama_context_default_params();
    const int trained = llama_model_n_ctx_train(model);
    contextParameters.n_ctx = std::uint32_t(trained > 0 ? std::min(settings.contextLength, trained) : settings.contextLength);
    contextParameters.n_threads = threadCount(settings.threads);
    contextParameters.n_threads_batch = contextParameters.n_threads;
    contextParameters.no_perf = true;
    llama_context* context = llama_init_from_model(model, contextParameters);
    if (!context) {
        llama_model_free(model);
        return std::unexpected(u"The model in %1 could not be prepared to run."_s.arg(path));
    }
    qCInfo(lcAI, "Modelo de lenguaje cargado: %s (%d tokens de contexto)", qUtf8Printable(path),
           int(llama_n_ctx(context)));
    return std::unique_ptr<LlamaModelSession>(new LlamaModelSession(model, context));
}

int LlamaModelSession::contextLength() const
{
    return int(llama_n_ctx(m_context));
}

std::vector<std::int32_t> LlamaModelSession::tokenize(const std::string& text, bool first, bool special) const
{
    const llama_vocab* vocab = llama_model_get_vocab(m_model);
    std::vector<llama_token> tokens(text.size() + 2);
    int count = llama_tokenize(vocab, text.data(), int(text.size()), tokens.data(), int(tokens.size()), first, special);
    if (count < 0) {
        tokens.resize(std::size_t(-count));
        count = llama_tokenize(vocab, text.data(), int(text.size()), tokens.data(), int(tokens.size()), first, special);
    }
    tokens.resize(std::size_t(std::max(count, 0)));
    return tokens;
}

std::vector<std::int32_t> LlamaModelSession::promptTokens(const GenerationRequest& request) const
{
    const std::string instructions = request.instructions.toStdString();
    const std::string prompt = request.prompt.toStdString();
    std::string format = chatFormat(m_model, !instructions.empty());
    if (format.empty()) {
        // Appended piece by piece: GCC 12 misreads chained temporaries here as an overflow.
        if (!instructions.empty())
            format.append(kInstructionsMark).append("\n\n");
        format.append(kPromptMark).append("\n");
    }

    std::vector<llama_token> tokens;
    bool first = true;
    const auto add = [&](const std::string& text, bool special) {
        const std::vector<llama_token> part = tokenize(text, first, special);
        tokens.insert(tokens.end(), part.begin(), part.end());
        first = false;
    };
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t instructionsAt = format.find(kInstructionsMark, at);
        const std::size_t promptAt = format.find(kPromptMark, at);
        const std::size_t next = std::min(instructionsAt, promptAt);
        add(format.substr(at, next == std::string::npos ? std::string::npos : next - at), true);
        if (next == std::string::npos)
            break;
        const bool isPrompt = next == promptAt;
        add(isPrompt ? prompt : instructions, false);
        at = next + (isPrompt ? kPromptMark.size() : kInstructionsMark.size());
    }
    return tokens;
}

std::expected<void, GenerationFailure> LlamaModelSession::decode(const std::vector<std::int32_t>& tokens,
                                                                 const std::stop_token& stop)
{
    const std::size_t batch = std::max<std::size_t>(llama_n_batch(m_context), 1);
    for (std::size_t start = 0; start < tokens.size(); start += batch) {
        const std::size_t count = std::min(batch, tokens.size() - start);
        const int result = llama_decode(m_context, llama_batch_get_one(const_cast<llama_token*>(tokens.data()) + start,
                                                                       int(count)));
        if (result == 0)
            continue;
        if (stop.stop_requested())
            return std::unexpected(GenerationFailure::cancelled());
        if (result == 1)
            return std::unexpected(GenerationFailure::contextOverflow());
        return std::unexpected(GenerationFailure::failed(u"The model could not read the text (llama_decode %1)."_s.arg(result)));
    }
    return {};
}

GenerationResult LlamaModelSession::generate(const GenerationRequest& request, const TokenObserver& observer,
                                             GenerationStatistics* statistics)
{
    using Clock = std::chrono::steady_clock;
    const std::stop_token& stop = request.stopToken;
    if (stop.stop_requested())
        return std::unexpected(GenerationFailure::cancelled());
    const llama_vocab* vocab = llama_model_get_vocab(m_model);
    const int contextLength = this->contextLength();

    SamplerPointer samplers(llama_sampler_chain_init(llama_sampler_chain_default_params()));
    if (!request.grammar.isEmpty()) {
        const QByteArray grammar = request.grammar.toUtf8();
        llama_sampler* grammarSampler = llama_sampler_init_grammar(vocab, grammar.constData(), "root");
        if (!grammarSampler)
            return std::unexpected(GenerationFailure::failed(u"The answer's grammar could not be read."_s));
        llama_sampler_chain_add(samplers.get(), grammarSampler);
    }
    llama_sampler_chain_add(samplers.get(), makeUtf8GuardSampler(vocab, m_pieces));

    const std::vector<llama_token> prompt = promptTokens(request);
    if (int(prompt.size()) >= contextLength)
        return std::unexpected(GenerationFailure::contextOverflow());

    llama_memory_clear(llama_get_memory(m_context), true);
    llama_set_abort_callback(m_context, stopRequested, const_cast<std::stop_token*>(&stop));
    struct AbortReset {
        llama_context* context;
        ~AbortReset() { llama_set_abort_callback(context, nullptr, nullptr); }
    } abortReset{m_context};

    const Clock::time_point started = Clock::now();
    if (auto read = decode(prompt, stop); !read)
        return std::unexpected(read.error());
    const Clock::time_point promptRead = Clock::now();

    std::string answer;
    int position = int(prompt.size());
    int generated = 0;
    while (generated < request.maximumResponseTokens) {
        if (stop.stop_requested())
            return std::unexpected(GenerationFailure::cancelled());
        const llama_token token = pick(samplers.get());
        if (token < 0)
            return std::unexpected(GenerationFailure::failed(u"No token can continue the answer in its grammar."_s));
        llama_sampler_accept(samplers.get(), token);
        if (llama_vocab_is_eog(vocab, token))
            break;
        answer += m_pieces[std::size_t(token)];
        ++generated;
        if (observer)
            observer(generated);
        if (generated == request.maximumResponseTokens)
            break;
        if (position >= contextLength)
            return std::unexpected(GenerationFailure::contextOverflow());
        if (auto read = decode({token}, stop); !read)
            return std::unexpected(read.error());
        ++position;
    }
    if (statistics) {
        *statistics = {int(prompt.size()), generated, std::chrono::duration<double>(promptRead - started).count(),
                       std::chrono::duration<double>(Clock::now() - promptRead).count()};
    }
    return QString::fromUtf8(answer);
}

llama_token LlamaModelSession::pick(llama_sampler* samplers)
{
    const float* logits = llama_get_logits_ith(m_context, -1);
    const std::size_t count = m_candidates.size();
    // Greedy: when the most likely token passes the grammar and the guard it is the answer, and
    // only otherwise are all tokens judged, which keeps the grammar's cost to the rare steps
    // where the model strays from it.
    const llama_token best = llama_token(std::max_element(logits, logits + count) - logits);
    llama_token_data single{best, logits[best], 0.0f};
    llama_token_data_array one{&single, 1, -1, false};
    llama_sampler_apply(samplers, &one);
    if (std::isfinite(single.logit))
        return best;

    for (std::size_t i = 0; i < count; ++i)
        m_candidates[i] = {llama_token(i), logits[i], 0.0f};
    llama_token_data_array all{m_candidates.data(), count, -1, false};
    llama_sampler_apply(samplers, &all);
    llama_token chosen = -1;
    float highest = -INFINITY;
    for (std::size_t i = 0; i < all.size; ++i) {
        if (std::isfinite(all.data[i].logit) && (chosen < 0 || all.data[i].logit > highest)) {
            chosen = all.data[i].id;
            highest = all.data[i].logit;
        }
    }
    return chosen;
}

} // namespace tessaro
