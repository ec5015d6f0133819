#include "speakers/SpeakerEmbedding.h"

#include <QFileInfo>
#include <QHashFunctions>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

constexpr QStringView kCoreAIModelKey = u"coreAIModel";
constexpr QStringView kAcousticKey = u"acoustic";
constexpr QStringView kSystemKey = u"system";

bool allFinite(std::span<const float> vector)
{
    for (float value : vector) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

float sumOfSquares(std::span<const float> vector)
{
    float sum = 0;
    for (float value : vector)
        sum += value * value;
    return sum;
}

} // namespace

SpeakerEmbeddingKind::SpeakerEmbeddingKind(Case kindCase, QString id, qint64 version)
    : m_case(kindCase), m_id(std::move(id)), m_version(version)
{
}

SpeakerEmbeddingKind SpeakerEmbeddingKind::coreAIModel(QString id)
{
    return {Case::coreAIModel, std::move(id), 0};
}

SpeakerEmbeddingKind SpeakerEmbeddingKind::acoustic(qint64 version)
{
    return {Case::acoustic, {}, version};
}

SpeakerEmbeddingKind SpeakerEmbeddingKind::system()
{
    return {Case::system, {}, 0};
}

SpeakerEmbeddingKind SpeakerEmbeddingKind::modelKind(const QString& modelFilePath)
{
    return coreAIModel(QFileInfo(modelFilePath).completeBaseName() + u"-v1"_s);
}

QString SpeakerEmbeddingKind::identifier() const
{
    switch (m_case) {
    case Case::coreAIModel:
        return u"coreAIModel:"_s + m_id;
    case Case::acoustic:
        return u"acoustic:"_s + QString::number(m_version);
    case Case::system:
        return u"system"_s;
    }
    return {};
}

std::optional<SpeakerEmbeddingKind> SpeakerEmbeddingKind::fromIdentifier(QStringView text)
{
    if (text == kSystemKey)
        return system();
    if (text.startsWith(u"acoustic:")) {
        QStringView rest = text.mid(9);
        // Only an optional sign and digits: QString's parser would also take spaces.
        const QStringView digits = (rest.startsWith(u'+') || rest.startsWith(u'-')) ? rest.mid(1) : rest;
        if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        if (rest.startsWith(u'+'))
            rest = digits;
        bool ok = false;
        const qint64 version = rest.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return acoustic(version);
    }
    if (text.startsWith(u"coreAIModel:"))
        return coreAIModel(text.mid(12).toString());
    return std::nullopt;
}

QJsonObject SpeakerEmbeddingKind::toJson() const
{
    switch (m_case) {
    case Case::coreAIModel:
        return {{kCoreAIModelKey.toString(), QJsonObject{{u"id"_s, m_id}}}};
    case Case::acoustic:
        return {{kAcousticKey.toString(), QJsonObject{{u"version"_s, m_version}}}};
    case Case::system:
        return {{kSystemKey.toString(), QJsonObject{}}};
    }
    return {};
}

std::expected<SpeakerEmbeddingKind, QString> SpeakerEmbeddingKind::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return std::unexpected(u"SpeakerEmbeddingKind: expected an object."_s);
    const QJsonObject object = json.toObject();
    const int caseKeys = int(object.contains(kCoreAIModelKey)) + int(object.contains(kAcousticKey))
                         + int(object.contains(kSystemKey));
    if (caseKeys != 1)
        return std::unexpected(u"Invalid number of keys found, expected one."_s);

    if (object.contains(kSystemKey)) {
        if (!object.value(kSystemKey).isObject())
            return std::unexpected(u"system: expected an object."_s);
        return system();
    }
    if (object.contains(kAcousticKey)) {
        const QJsonValue payload = object.value(kAcousticKey);
        if (!payload.isObject())
            return std::unexpected(u"acoustic: expected an object."_s);
        const QJsonValue version = payload.toObject().value(u"version");
        if (version.isUndefined())
            return std::unexpected(u"acoustic: no value for the key \"version\"."_s);
        // A whole number only: 1.5 or "1" is a type error.
        const double number = version.toDouble();
        if (!version.isDouble() || number != std::trunc(number) || std::abs(number) > 9.0e15)
            return std::unexpected(u"acoustic: \"version\" is not an integer."_s);
        return acoustic(version.toInteger());
    }
    const QJsonValue payload = object.value(kCoreAIModelKey);
    if (!payload.isObject())
        return std::unexpected(u"coreAIModel: expected an object."_s);
    const QJsonValue id = payload.toObject().value(u"id");
    if (id.isUndefined())
        return std::unexpected(u"coreAIModel: no value for the key \"id\"."_s);
    if (!id.isString())
        return std::unexpected(u"coreAIModel: \"id\" is not a string."_s);
    return coreAIModel(id.toString());
}

size_t qHash(const SpeakerEmbeddingKind& kind, size_t seed) noexcept
{
    switch (kind.kindCase()) {
    case SpeakerEmbeddingKind::Case::coreAIModel:
        return qHashMulti(seed, int(kind.kindCase()), kind.id());
    case SpeakerEmbeddingKind::Case::acoustic:
        return qHashMulti(seed, int(kind.kindCase()), kind.version());
    case SpeakerEmbeddingKind::Case::system:
        break;
    }
    return qHashMulti(seed, int(kind.kindCase()));
}

QJsonObject SpeakerEmbedding::toJson() const
{
    QJsonArray values;
    for (float value : vector)
        values.append(double(value));
    return {{u"vector"_s, values}, {u"kind"_s, kind.toJson()}};
}

std::expected<SpeakerEmbedding, QString> SpeakerEmbedding::fromJson(const QJsonValue& json)
{
    const QJsonObject object = json.toObject();
    if (!json.isObject() || !object.contains(u"vector") || !object.contains(u"kind"))
        return std::unexpected(u"SpeakerEmbedding: \"vector\" and \"kind\" are required."_s);
    const QJsonValue values = object.value(u"vector");
    if (!values.isArray())
        return std::unexpected(u"SpeakerEmbedding: \"vector\" is not an array."_s);
    SpeakerEmbedding embedding;
    for (const QJsonValue& value : values.toArray()) {
        if (!value.isDouble())
            return std::unexpected(u"SpeakerEmbedding: \"vector\" holds a value that is not a number."_s);
        embedding.vector.push_back(float(value.toDouble()));
    }
    auto kind = SpeakerEmbeddingKind::fromJson(object.value(u"kind"));
    if (!kind)
        return std::unexpected(kind.error());
    embedding.kind = std::move(*kind);
    return embedding;
}

std::optional<std::vector<float>> SpeakerEmbedding::normalize(std::span<const float> vector)
{
    if (vector.empty() || !allFinite(vector))
        return std::nullopt;
    const float sum = sumOfSquares(vector);
    if (!(sum > 0))
        return std::nullopt;
    const float norm = std::sqrt(sum);
    std::vector<float> unit(vector.begin(), vector.end());
    for (float& value : unit)
        value /= norm;
    return unit;
}

float SpeakerEmbedding::cosineSimilarity(std::span<const float> a, std::span<const float> b)
{
    if (a.empty() || a.size() != b.size())
        return 0;
    float dot = 0;
    float squaresA = 0;
    float squaresB = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        squaresA += a[i] * a[i];
        squaresB += b[i] * b[i];
    }
    const float product = squaresA * squaresB;
    if (!(product > 0))
        return 0;
    return dot / std::sqrt(product);
}

std::optional<std::vector<float>> SpeakerEmbedding::average(std::span<const std::vector<float>> vectors,
                                                            const SpeakerEmbeddingKind& kind)
{
    std::vector<float> sum;
    bool anyUsable = false;
    for (const std::vector<float>& vector : vectors) {
        if (vector.empty() || !allFinite(vector))
            continue;
        std::vector<float> usable;
        if (kind.isAcoustic()) {
            usable = vector;
        } else {
            auto unit = normalize(vector);
            if (!unit)
                continue;
            usable = std::move(*unit);
        }
        if (!anyUsable) {
            sum.assign(usable.size(), 0.0f);
            anyUsable = true;
        } else if (usable.size() != sum.size()) {
            return std::nullopt;
        }
        for (size_t i = 0; i < usable.size(); ++i)
            sum[i] += usable[i];
    }
    if (!anyUsable)
        return std::nullopt;
    return normalize(sum);
}

std::vector<float> SpeakerEmbedding::acousticVector(std::span<const float> windowEmbedding)
{
    if (windowEmbedding.size() < 12)
        return {};
    std::vector<float> vector(11);
    for (size_t k = 1; k <= 11; ++k)
        vector[k - 1] = windowEmbedding[k] * float(k + 1);
    return vector;
}

} // namespace tessaro
