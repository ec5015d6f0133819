#include "transcription/internal/WhisperModelFile.h"

#include <ggml.h>

#include <QDataStream>
#include <QFile>

#include <array>
#include <cstdint>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kGgmlMagic = 0x67676d6c;
// English-only, multilingual and large-v3 vocabularies; whisper's special token ids assume these.
constexpr std::int32_t kSmallestVocabulary = 51864;
constexpr std::int32_t kLargestVocabulary = 51866;
constexpr std::int32_t kFftBins = 201;
constexpr std::uint32_t kLongestToken = 1024;

struct Dimensions {
    std::int32_t vocabulary, audioContext, audioState, audioHeads, audioLayers;
    std::int32_t textContext, textState, textHeads, textLayers, mels, fileType;
};

bool within(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

std::expected<void, QString> checkDimensions(const Dimensions& d)
{
    if (!within(d.vocabulary, kSmallestVocabulary, kLargestVocabulary))
        return std::unexpected(u"vocabulario de %1 tokens"_s.arg(d.vocabulary));
    if (!within(d.audioContext, 1, 1500) || !within(d.textContext, 1, 448))
        return std::unexpected(u"contexto fuera de rango"_s);
    if (d.audioState != d.textState || !within(d.audioState, 1, 4096))
        return std::unexpected(u"dimensión interna fuera de rango"_s);
    if (!within(d.audioHeads, 1, 64) || !within(d.textHeads, 1, 64) || d.audioState % d.audioHeads != 0
        || d.textState % d.textHeads != 0)
        return std::unexpected(u"número de cabezas de atención fuera de rango"_s);
    if (!within(d.audioLayers, 1, 64) || !within(d.textLayers, 1, 64))
        return std::unexpected(u"número de capas fuera de rango"_s);
    if (d.mels != 80 && d.mels != 128)
        return std::unexpected(u"%1 bandas mel"_s.arg(d.mels));
    if (d.fileType < 0)
        return std::unexpected(u"tipo de datos desconocido"_s);
    // With 32-bit weights whisper.cpp's convolution stops the process at the first decode.
    if (d.fileType % 1000 == GGML_FTYPE_ALL_F32)
        return std::unexpected(u"pesos de 32 bits, que whisper.cpp no puede ejecutar"_s);
    return {};
}

// One tensor: its dimension count, name length and type, its dimensions, its name, its data.
std::expected<void, QString> skipWeights(QFile& file, QDataStream& in)
{
    std::int32_t dimensions = 0, nameLength = 0, type = 0;
    in >> dimensions >> nameLength >> type;
    if (in.status() != QDataStream::Ok || !within(dimensions, 1, 4) || !within(nameLength, 1, 256)
        || !within(type, 0, GGML_TYPE_COUNT - 1) || ggml_blck_size(ggml_type(type)) <= 0)
        return std::unexpected(u"pesos dañados"_s);
    std::int64_t elements = 1;
    for (std::int32_t i = 0; i < dimensions; ++i) {
        std::int32_t extent = 0;
        in >> extent;
        if (in.status() != QDataStream::Ok || !within(extent, 1, 1 << 24))
            return std::unexpected(u"pesos dañados"_s);
        elements *= extent;
    }
    const std::int64_t bytes = elements / ggml_blck_size(ggml_type(type)) * std::int64_t(ggml_type_size(ggml_type(type)));
    if (file.size() - file.pos() < nameLength + bytes || !file.seek(file.pos() + nameLength + bytes))
        return std::unexpected(u"pesos incompletos"_s);
    return {};
}

} // namespace

std::expected<void, QString> checkWhisperModelFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(u"no se puede abrir: %1"_s.arg(file.errorString()));
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    const auto truncated = [&] { return in.status() != QDataStream::Ok; };

    std::uint32_t magic = 0;
    in >> magic;
    if (truncated() || magic != kGgmlMagic)
        return std::unexpected(u"no es un modelo ggml de whisper"_s);

    Dimensions d{};
    in >> d.vocabulary >> d.audioContext >> d.audioState >> d.audioHeads >> d.audioLayers >> d.textContext
        >> d.textState >> d.textHeads >> d.textLayers >> d.mels >> d.fileType;
    if (truncated())
        return std::unexpected(u"cabecera incompleta"_s);
    if (auto dimensions = checkDimensions(d); !dimensions)
        return dimensions;

    std::int32_t filterMels = 0, filterBins = 0;
    in >> filterMels >> filterBins;
    if (truncated() || filterMels != d.mels || filterBins != kFftBins)
        return std::unexpected(u"filtros mel que no corresponden al modelo"_s);
    if (!file.seek(file.pos() + qint64(filterMels) * filterBins * qint64(sizeof(float))))
        return std::unexpected(u"filtros mel incompletos"_s);

    std::int32_t tokens = 0;
    in >> tokens;
    if (truncated() || !within(tokens, 1, d.vocabulary))
        return std::unexpected(u"vocabulario de %1 tokens"_s.arg(tokens));
    bool hasSpace = false;
    for (std::int32_t i = 0; i < tokens; ++i) {
        std::uint32_t length = 0;
        in >> length;
        if (truncated() || length > kLongestToken)
            return std::unexpected(u"vocabulario dañado"_s);
        std::array<char, kLongestToken> text{};
        if (in.readRawData(text.data(), int(length)) != int(length))
            return std::unexpected(u"vocabulario incompleto"_s);
        hasSpace = hasSpace || (length == 1 && text[0] == ' ');
    }
    if (!hasSpace)
        return std::unexpected(u"al vocabulario le falta el token de espacio"_s);

    // whisper.cpp takes a file that ends here for an empty test model with undefined weights, and
    // does not notice when the last weights are cut short.
    if (file.atEnd())
        return std::unexpected(u"el modelo no tiene pesos"_s);
    while (!file.atEnd()) {
        if (auto weights = skipWeights(file, in); !weights)
            return weights;
    }
    return {};
}

} // namespace tessaro
