#include "transcription/testing/TinyWhisperModel.h"

#include <QByteArray>
#include <QDataStream>
#include <QFloat16>
#include <QSaveFile>

#include <cmath>
#include <random>
#include <vector>

namespace tessaro::testing {

namespace {

constexpr std::uint32_t kGgmlMagic = 0x67676d6c;
// whisper takes the multilingual special tokens (end of text, languages, timestamps…) at fixed ids
// that only exist with the full vocabulary; the file lists the ordinary tokens and whisper adds the rest.
constexpr std::int32_t kVocabularySize = 51865;
constexpr std::int32_t kOrdinaryTokens = 50257;
constexpr std::int32_t kSpaceToken = 220; // whisper suppresses " " at the start of a segment by name
constexpr std::int32_t kAudioContext = 1500; // 30 s of mel frames after the strided convolution
constexpr std::int32_t kTextContext = 448;
constexpr std::int32_t kState = 64;
constexpr std::int32_t kHeads = 2;
constexpr std::int32_t kAudioLayers = 1;
constexpr std::int32_t kTextLayers = 1;
constexpr std::int32_t kMels = 80;
constexpr std::int32_t kFftBins = 201;
constexpr std::int32_t kFloat32 = 0;
// whisper.cpp's convolutions only run on 16-bit weights: the model's matrices are stored so.
constexpr std::int32_t kFloat16 = 1;

enum class Fill { random, ones, zeros };

struct Tensor {
    QByteArray name;
    std::vector<std::int32_t> shape; // ggml order: fastest-varying dimension first
    Fill fill = Fill::random;
};

class ModelWriter {
public:
    ModelWriter(QIODevice* device, std::uint32_t seed)
        : m_out(device)
        , m_random(seed)
    {
        m_out.setByteOrder(QDataStream::LittleEndian);
        m_out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    }

    void header()
    {
        m_out << kGgmlMagic;
        for (std::int32_t value : {kVocabularySize, kAudioContext, kState, kHeads, kAudioLayers, kTextContext,
                                   kState, kHeads, kTextLayers, kMels, kFloat16})
            m_out << value;
    }

    // Triangular filters evenly spaced on the mel scale up to 8 kHz, like whisper's own bank.
    void melFilters()
    {
        m_out << kMels << kFftBins;
        const auto mel = [](double hz) { return 2595.0 * std::log10(1.0 + hz / 700.0); };
        const double top = mel(8000.0);
        for (int m = 0; m < kMels; ++m) {
            const double low = top * m / (kMels + 1), centre = top * (m + 1) / (kMels + 1),
                         high = top * (m + 2) / (kMels + 1);
            for (int bin = 0; bin < kFftBins; ++bin) {
                const double at = mel(bin * 8000.0 / (kFftBins - 1));
                double weight = 0;
                if (at > low && at <= centre)
                    weight = (at - low) / (centre - low);
                else if (at > centre && at < high)
                    weight = (high - at) / (high - centre);
                m_out << float(weight);
            }
        }
    }

    // Made-up syllables stand in for the byte-pair tokens; the text they spell is noise anyway.
    void vocabulary()
    {
        m_out << kOrdinaryTokens;
        static constexpr char consonants[] = "bdfgklmnprstvz";
        static constexpr char vowels[] = "aeiou";
        for (std::int32_t id = 0; id < kOrdinaryTokens; ++id) {
            QByteArray token;
            if (id == kSpaceToken) {
                token = " ";
            } else if (id < 256) {
                token = QByteArray(1, char(33 + id % 94));
                token += QByteArray::number(id);
            } else if (id < kOrdinaryTokens - 1) { // the last one stays empty, as in whisper's own files
                token = " ";
                for (std::int32_t rest = id; rest > 0; rest /= 70)
                    token += QByteArray(1, consonants[rest % 14]) + vowels[(rest / 14) % 5];
            }
            m_out << std::uint32_t(token.size());
            m_out.writeRawData(token.constData(), int(token.size()));
        }
    }

    void tensor(const Tensor& tensor)
    {
        // whisper keeps biases, norms and positional embeddings in 32 bits, weight matrices in the file's type.
        const bool half = tensor.name.endsWith(".weight") && tensor.shape.size() > 1;
        m_out << std::int32_t(tensor.shape.size()) << std::int32_t(tensor.name.size()) << (half ? kFloat16 : kFloat32);
        std::int64_t count = 1;
        for (std::int32_t extent : tensor.shape) {
            m_out << extent;
            count *= extent;
        }
        m_out.writeRawData(tensor.name.constData(), int(tensor.name.size()));
        std::uniform_real_distribution<float> weight(-0.2f, 0.2f);
        for (std::int64_t i = 0; i < count; ++i) {
            float value = 0.0f;
            switch (tensor.fill) {
            case Fill::random: value = weight(m_random); break;
            case Fill::ones: value = 1.0f; break;
            case Fill::zeros: break;
            }
            if (half)
                m_out << qfloat16(value);
            else
                m_out << value;
        }
    }

    bool ok() const { return m_out.status() == QDataStream::Ok; }

private:
    QDataStream m_out;
    std::mt19937 m_random;
};

void appendLayer(std::vector<Tensor>& tensors, const QByteArray& prefix, bool crossAttention)
{
    const auto add = [&](const QByteArray& name, std::vector<std::int32_t> shape, Fill fill = Fill::random) {
        tensors.push_back({prefix + name, std::move(shape), fill});
    };
    const auto attention = [&](const QByteArray& kind) {
        add(kind + "_ln.weight", {kState}, Fill::ones);
        add(kind + "_ln.bias", {kState}, Fill::zeros);
        add(kind + ".query.weight", {kState, kState});
        add(kind + ".query.bias", {kState});
        add(kind + ".key.weight", {kState, kState});
        add(kind + ".value.weight", {kState, kState});
        add(kind + ".value.bias", {kState});
        add(kind + ".out.weight", {kState, kState});
        add(kind + ".out.bias", {kState});
    };
    add("mlp_ln.weight", {kState}, Fill::ones);
    add("mlp_ln.bias", {kState}, Fill::zeros);
    add("mlp.0.weight", {kState, 4 * kState});
    add("mlp.0.bias", {4 * kState});
    add("mlp.2.weight", {4 * kState, kState});
    add("mlp.2.bias", {kState});
    attention("attn");
    if (crossAttention)
        attention("cross_attn");
}

std::vector<Tensor> tensors()
{
    std::vector<Tensor> all = {
        {"encoder.positional_embedding", {kState, kAudioContext}},
        {"encoder.conv1.weight", {3, kMels, kState}},
        {"encoder.conv1.bias", {1, kState}},
        {"encoder.conv2.weight", {3, kState, kState}},
        {"encoder.conv2.bias", {1, kState}},
        {"encoder.ln_post.weight", {kState}, Fill::ones},
        {"encoder.ln_post.bias", {kState}, Fill::zeros},
    };
    for (int layer = 0; layer < kAudioLayers; ++layer)
        appendLayer(all, "encoder.blocks." + QByteArray::number(layer) + '.', false);
    all.push_back({"decoder.positional_embedding", {kState, kTextContext}});
    all.push_back({"decoder.token_embedding.weight", {kState, kVocabularySize}});
    all.push_back({"decoder.ln.weight", {kState}, Fill::ones});
    all.push_back({"decoder.ln.bias", {kState}, Fill::zeros});
    for (int layer = 0; layer < kTextLayers; ++layer)
        appendLayer(all, "decoder.blocks." + QByteArray::number(layer) + '.', true);
    return all;
}

} // namespace

bool writeTinyWhisperModel(const QString& path, std::uint32_t seed)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    ModelWriter writer(&file, seed);
    writer.header();
    writer.melFilters();
    writer.vocabulary();
    for (const Tensor& tensor : tensors())
        writer.tensor(tensor);
    return writer.ok() && file.commit();
}

} // namespace tessaro::testing
