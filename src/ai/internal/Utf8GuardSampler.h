#pragma once

#include <string>
#include <vector>

struct llama_sampler;
struct llama_vocab;

namespace tessaro {

/// A llama.cpp sampler that rules out every token whose text would break UTF-8 after what was
/// generated so far, and the end of generation while a character is half written. llama.cpp's
/// grammar sampler lets malformed UTF-8 through: this one goes after it. `pieces` holds the text
/// of every token, indexed by token; the sampler keeps a reference to it.
llama_sampler* makeUtf8GuardSampler(const llama_vocab* vocab, const std::vector<std::string>& pieces);

} // namespace tessaro
