#include "ai/testing/TinyLlamaModel.h"

#include <ggml.h>
#include <gguf.h>

#include <QByteArray>
#include <QFile>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace tessaro::testing {

namespace {

constexpr std::int64_t kEmbedding = 64;
constexpr std::int64_t kFeedForward = 128;
constexpr std::uint32_t kHeads = 4;
constexpr std::uint32_t kLayers = 2;
constexpr std::int64_t kVocabulary = 3 + 2 + 256;

// llama.cpp's token types (llama_token_type).
constexpr std::int32_t kUnknownType = 2;
constexpr std::int32_t kControlType = 3;
constexpr std::int32_t kByteType = 6;

constexpr const char* kChatFormat =
    "{% for message in messages %}<|im_start|>{{ message['role'] }}\n{{ message['content'] }}<|im_end|>\n{% endfor %}"
    "{% if add_generation_prompt %}<|im_start|>assistant\n{% endif %}";

struct GgmlDeleter {
    void operator()(ggml_context* context) const { ggml_free(context); }
};
struct GgufDeleter {
    void operator()(gguf_context* context) const { gguf_free(context); }
};

void writeVocabulary(gguf_context* gguf)
{
    std::vector<std::string> texts = {"<unk>", "<s>", "</s>"};
    std::vector<std::int32_t> types = {kUnknownType, kControlType, kControlType};
    // The chat format's markers are tokens of their own, as in real models.
    for (const char* marker : {"<|im_start|>", "<|im_end|>"}) {
        texts.emplace_back(marker);
        types.push_back(kControlType);
    }
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray text = "<0x" + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper() + '>';
        texts.push_back(text.toStdString());
        types.push_back(kByteType);
    }
    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    const std::vector<float> scores(texts.size(), 0.0f);
    gguf_set_val_str(gguf, "tokenizer.ggml.model", "llama");
    gguf_set_arr_str(gguf, "tokenizer.ggml.tokens", pointers.data(), pointers.size());
    gguf_set_arr_data(gguf, "tokenizer.ggml.scores", GGUF_TYPE_FLOAT32, scores.data(), scores.size());
    gguf_set_arr_data(gguf, "tokenizer.ggml.token_type", GGUF_TYPE_INT32, types.data(), types.size());
    gguf_set_val_u32(gguf, "tokenizer.ggml.unknown_token_id", 0);
    gguf_set_val_u32(gguf, "tokenizer.ggml.bos_token_id", 1);
    gguf_set_val_u32(gguf, "tokenizer.ggml.eos_token_id", 2);
    gguf_set_val_str(gguf, "tokenizer.chat_template", kChatFormat);
}

void writeParameters(gguf_context* gguf, std::uint32_t contextLength)
{
    gguf_set_val_str(gguf, "general.architecture", "llama");
    gguf_set_val_str(gguf, "general.name", "tessaro-tiny-llama");
    gguf_set_val_u32(gguf, "llama.context_length", contextLength);
    gguf_set_val_u32(gguf, "llama.embedding_length", std::uint32_t(kEmbedding));
    gguf_set_val_u32(gguf, "llama.feed_forward_length", std::uint32_t(kFeedForward));
    gguf_set_val_u32(gguf, "llama.block_count", kLayers);
    gguf_set_val_u32(gguf, "llama.attention.head_count", kHeads);
    gguf_set_val_u32(gguf, "llama.attention.head_count_kv", kHeads);
    gguf_set_val_f32(gguf, "llama.attention.layer_norm_rms_epsilon", 1e-5f);
    gguf_set_val_u32(gguf, "llama.rope.dimension_count", std::uint32_t(kEmbedding / kHeads));
}

} // namespace

bool writeTinyLlamaModel(const QString& path, std::uint32_t seed, std::uint32_t contextLength)
{
    std::unique_ptr<ggml_context, GgmlDeleter> tensors(
        ggml_init({.mem_size = 4 * 1024 * 1024, .mem_buffer = nullptr, .no_alloc = false}));
    std::unique_ptr<gguf_context, GgufDeleter> gguf(gguf_init_empty());
    if (!tensors || !gguf)
        return false;
    writeParameters(gguf.get(), contextLength);
    writeVocabulary(gguf.get());

    std::mt19937 random(seed);
    std::normal_distribution<float> weight(0.0f, 0.5f);
    const auto add = [&](const std::string& name, std::int64_t columns, std::int64_t rows, bool ones) {
        ggml_tensor* tensor = rows > 0 ? ggml_new_tensor_2d(tensors.get(), GGML_TYPE_F32, columns, rows)
                                       : ggml_new_tensor_1d(tensors.get(), GGML_TYPE_F32, columns);
        ggml_set_name(tensor, name.c_str());
        auto* values = static_cast<float*>(tensor->data);
        for (std::int64_t i = 0; i < ggml_nelements(tensor); ++i)
            values[i] = ones ? 1.0f : weight(random);
        gguf_add_tensor(gguf.get(), tensor);
    };
    add("token_embd.weight", kEmbedding, kVocabulary, false);
    add("output_norm.weight", kEmbedding, 0, true);
    add("output.weight", kEmbedding, kVocabulary, false);
    for (std::uint32_t layer = 0; layer < kLayers; ++layer) {
        const std::string block = "blk." + std::to_string(layer) + '.';
        add(block + "attn_norm.weight", kEmbedding, 0, true);
        add(block + "attn_q.weight", kEmbedding, kEmbedding, false);
        add(block + "attn_k.weight", kEmbedding, kEmbedding, false);
        add(block + "attn_v.weight", kEmbedding, kEmbedding, false);
        add(block + "attn_output.weight", kEmbedding, kEmbedding, false);
        add(block + "ffn_norm.weight", kEmbedding, 0, true);
        add(block + "ffn_gate.weight", kEmbedding, kFeedForward, false);
        add(block + "ffn_down.weight", kFeedForward, kEmbedding, false);
        add(block + "ffn_up.weight", kEmbedding, kFeedForward, false);
    }

    // Written beside the target and moved over it, so that a reader never sees half a file.
    const QString partial = path + QStringLiteral(".partial");
    if (!gguf_write_to_file(gguf.get(), QFile::encodeName(partial).constData(), false)) {
        QFile::remove(partial);
        return false;
    }
    QFile::remove(path);
    return QFile::rename(partial, path);
}

} // namespace tessaro::testing
