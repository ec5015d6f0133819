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

enum class Fill { random, ones, zeros };

/// The tensors and metadata of a model being written, with random weights made from a seed.
class ModelWriter {
public:
    explicit ModelWriter(std::uint32_t seed)
        : m_tensors(ggml_init({.mem_size = 4 * 1024 * 1024, .mem_buffer = nullptr, .no_alloc = false}))
        , m_gguf(gguf_init_empty())
        , m_random(seed)
    {
    }

    bool ready() const { return m_tensors && m_gguf; }
    gguf_context* gguf() { return m_gguf.get(); }

    /// An f32 tensor of `columns` × `rows` (a vector when `rows` is 0).
    void add(const std::string& name, std::int64_t columns, std::int64_t rows, Fill fill)
    {
        ggml_tensor* tensor = rows > 0 ? ggml_new_tensor_2d(m_tensors.get(), GGML_TYPE_F32, columns, rows)
                                       : ggml_new_tensor_1d(m_tensors.get(), GGML_TYPE_F32, columns);
        ggml_set_name(tensor, name.c_str());
        auto* values = static_cast<float*>(tensor->data);
        for (std::int64_t i = 0; i < ggml_nelements(tensor); ++i)
            values[i] = fill == Fill::random ? m_weight(m_random) : fill == Fill::ones ? 1.0f : 0.0f;
        gguf_add_tensor(m_gguf.get(), tensor);
    }

    /// Written beside the target and moved over it, so that a reader never sees half a file.
    bool write(const QString& path)
    {
        const QString partial = path + QStringLiteral(".partial");
        if (!gguf_write_to_file(m_gguf.get(), QFile::encodeName(partial).constData(), false)) {
            QFile::remove(partial);
            return false;
        }
        QFile::remove(path);
        return QFile::rename(partial, path);
    }

private:
    std::unique_ptr<ggml_context, GgmlDeleter> m_tensors;
    std::unique_ptr<gguf_context, GgufDeleter> m_gguf;
    std::mt19937 m_random;
    std::normal_distribution<float> m_weight{0.0f, 0.5f};
};

// The encoder: a BERT with XLM-RoBERTa's kind of vocabulary (a unigram model read by the "t5"
// tokenizer, SentencePiece's word marks), as multilingual sentence embedding models have.
constexpr std::uint32_t kEncoderContext = 128;
constexpr std::int64_t kEncoderFeedForward = 64;
constexpr std::uint32_t kEncoderHeads = 4;
constexpr std::uint32_t kEncoderLayers = 2;
constexpr std::int32_t kNormalType = 1;

/// The vocabulary: the markers, then every letter, digit and a few signs alone and opening a word,
/// and a few whole words; other characters read as the unknown token. Gives its size.
std::int64_t writeEncoderVocabulary(gguf_context* gguf)
{
    std::vector<std::string> texts = {"<s>", "<pad>", "</s>", "<unk>"};
    std::vector<std::int32_t> types = {kControlType, kControlType, kControlType, kUnknownType};
    std::vector<float> scores = {0.0f, 0.0f, 0.0f, 0.0f};
    const std::string wordMark = "\xE2\x96\x81"; // ▁
    const auto add = [&](const std::string& text, float score) {
        texts.push_back(text);
        types.push_back(kNormalType);
        scores.push_back(score);
    };
    add(wordMark, -6.0f);
    const std::string characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,;:?!'-";
    for (const char character : characters) {
        add(std::string(1, character), -8.0f);
        add(wordMark + character, -7.0f);
    }
    for (const char* word : {"the", "meeting", "budget", "plan", "de", "la", "el", "reunión"})
        add(wordMark + word, -4.0f);

    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    gguf_set_val_str(gguf, "tokenizer.ggml.model", "t5");
    gguf_set_arr_str(gguf, "tokenizer.ggml.tokens", pointers.data(), pointers.size());
    gguf_set_arr_data(gguf, "tokenizer.ggml.scores", GGUF_TYPE_FLOAT32, scores.data(), scores.size());
    gguf_set_arr_data(gguf, "tokenizer.ggml.token_type", GGUF_TYPE_INT32, types.data(), types.size());
    gguf_set_val_u32(gguf, "tokenizer.ggml.bos_token_id", 0);
    gguf_set_val_u32(gguf, "tokenizer.ggml.padding_token_id", 1);
    gguf_set_val_u32(gguf, "tokenizer.ggml.eos_token_id", 2);
    gguf_set_val_u32(gguf, "tokenizer.ggml.unknown_token_id", 3);
    gguf_set_val_bool(gguf, "tokenizer.ggml.add_bos_token", true);
    gguf_set_val_bool(gguf, "tokenizer.ggml.add_eos_token", true);
    gguf_set_val_bool(gguf, "tokenizer.ggml.add_space_prefix", true);
    gguf_set_val_bool(gguf, "tokenizer.ggml.remove_extra_whitespaces", true);
    gguf_set_val_u32(gguf, "tokenizer.ggml.token_type_count", 1);
    return std::int64_t(texts.size());
}

void writeEncoderParameters(gguf_context* gguf)
{
    gguf_set_val_str(gguf, "general.architecture", "bert");
    gguf_set_val_str(gguf, "general.name", "tessaro-tiny-embedding");
    gguf_set_val_u32(gguf, "bert.context_length", kEncoderContext);
    gguf_set_val_u32(gguf, "bert.embedding_length", std::uint32_t(tinyEmbeddingModelDimension));
    gguf_set_val_u32(gguf, "bert.feed_forward_length", std::uint32_t(kEncoderFeedForward));
    gguf_set_val_u32(gguf, "bert.block_count", kEncoderLayers);
    gguf_set_val_u32(gguf, "bert.attention.head_count", kEncoderHeads);
    gguf_set_val_f32(gguf, "bert.attention.layer_norm_epsilon", 1e-12f);
    gguf_set_val_bool(gguf, "bert.attention.causal", false);
    gguf_set_val_u32(gguf, "bert.pooling_type", 1); // mean
}

} // namespace

bool writeTinyLlamaModel(const QString& path, std::uint32_t seed, std::uint32_t contextLength)
{
    ModelWriter writer(seed);
    if (!writer.ready())
        return false;
    writeParameters(writer.gguf(), contextLength);
    writeVocabulary(writer.gguf());

    writer.add("token_embd.weight", kEmbedding, kVocabulary, Fill::random);
    writer.add("output_norm.weight", kEmbedding, 0, Fill::ones);
    writer.add("output.weight", kEmbedding, kVocabulary, Fill::random);
    for (std::uint32_t layer = 0; layer < kLayers; ++layer) {
        const std::string block = "blk." + std::to_string(layer) + '.';
        writer.add(block + "attn_norm.weight", kEmbedding, 0, Fill::ones);
        writer.add(block + "attn_q.weight", kEmbedding, kEmbedding, Fill::random);
        writer.add(block + "attn_k.weight", kEmbedding, kEmbedding, Fill::random);
        writer.add(block + "attn_v.weight", kEmbedding, kEmbedding, Fill::random);
        writer.add(block + "attn_output.weight", kEmbedding, kEmbedding, Fill::random);
        writer.add(block + "ffn_norm.weight", kEmbedding, 0, Fill::ones);
        writer.add(block + "ffn_gate.weight", kEmbedding, kFeedForward, Fill::random);
        writer.add(block + "ffn_down.weight", kFeedForward, kEmbedding, Fill::random);
        writer.add(block + "ffn_up.weight", kEmbedding, kFeedForward, Fill::random);
    }
    return writer.write(path);
}

bool writeTinyEmbeddingModel(const QString& path, std::uint32_t seed)
{
    ModelWriter writer(seed);
    if (!writer.ready())
        return false;
    const std::int64_t vocabulary = writeEncoderVocabulary(writer.gguf());
    writeEncoderParameters(writer.gguf());

    constexpr std::int64_t width = tinyEmbeddingModelDimension;
    writer.add("token_embd.weight", width, vocabulary, Fill::random);
    writer.add("token_types.weight", width, 1, Fill::random);
    writer.add("position_embd.weight", width, kEncoderContext, Fill::random);
    writer.add("token_embd_norm.weight", width, 0, Fill::ones);
    writer.add("token_embd_norm.bias", width, 0, Fill::zeros);
    for (std::uint32_t layer = 0; layer < kEncoderLayers; ++layer) {
        const std::string block = "blk." + std::to_string(layer) + '.';
        for (const char* projection : {"attn_q", "attn_k", "attn_v", "attn_output"}) {
            writer.add(block + projection + ".weight", width, width, Fill::random);
            writer.add(block + projection + ".bias", width, 0, Fill::random);
        }
        writer.add(block + "attn_output_norm.weight", width, 0, Fill::ones);
        writer.add(block + "attn_output_norm.bias", width, 0, Fill::zeros);
        writer.add(block + "ffn_up.weight", width, kEncoderFeedForward, Fill::random);
        writer.add(block + "ffn_up.bias", kEncoderFeedForward, 0, Fill::random);
        writer.add(block + "ffn_down.weight", kEncoderFeedForward, width, Fill::random);
        writer.add(block + "ffn_down.bias", width, 0, Fill::random);
        writer.add(block + "layer_output_norm.weight", width, 0, Fill::ones);
        writer.add(block + "layer_output_norm.bias", width, 0, Fill::zeros);
    }
    return writer.write(path);
}

} // namespace tessaro::testing
