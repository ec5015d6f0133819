#include "ai/internal/Utf8GuardSampler.h"

#include "ai/internal/Utf8Continuation.h"

#include <llama.h>

#include <cmath>

namespace tessaro {

namespace {

struct GuardState {
    const llama_vocab* vocab;
    const std::vector<std::string>* pieces;
    Utf8Continuation text;
};

GuardState& state(const llama_sampler* sampler)
{
    return *static_cast<GuardState*>(sampler->ctx);
}

const char* name(const llama_sampler*)
{
    return "utf8-guard";
}

void accept(llama_sampler* sampler, llama_token token)
{
    GuardState& guard = state(sampler);
    if (token >= 0 && std::size_t(token) < guard.pieces->size())
        guard.text.append((*guard.pieces)[std::size_t(token)]);
}

void apply(llama_sampler* sampler, llama_token_data_array* candidates)
{
    const GuardState& guard = state(sampler);
    for (std::size_t i = 0; i < candidates->size; ++i) {
        llama_token_data& candidate = candidates->data[i];
        if (std::isinf(candidate.logit) && candidate.logit < 0)
            continue;
        const bool known = candidate.id >= 0 && std::size_t(candidate.id) < guard.pieces->size();
        const bool allowed = llama_vocab_is_eog(guard.vocab, candidate.id)
            ? guard.text.complete()
            : known && guard.text.accepts((*guard.pieces)[std::size_t(candidate.id)]);
        if (!allowed)
            candidate.logit = -INFINITY;
    }
}

void reset(llama_sampler* sampler)
{
    state(sampler).text.reset();
}

llama_sampler* clone(const llama_sampler* sampler);

void release(llama_sampler* sampler)
{
    delete static_cast<GuardState*>(sampler->ctx);
}

llama_sampler_i guardInterface = {
    .name = name,
    .accept = accept,
    .apply = apply,
    .reset = reset,
    .clone = clone,
    .free = release,
    .backend_init = nullptr,
    .backend_accept = nullptr,
    .backend_apply = nullptr,
    .backend_set_input = nullptr,
};

llama_sampler* clone(const llama_sampler* sampler)
{
    return llama_sampler_init(&guardInterface, new GuardState(state(sampler)));
}

} // namespace

llama_sampler* makeUtf8GuardSampler(const llama_vocab* vocab, const std::vector<std::string>& pieces)
{
    return llama_sampler_init(&guardInterface, new GuardState{vocab, &pieces, {}});
}

} // namespace tessaro
