#pragma once

#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <expected>
#include <optional>
#include <span>
#include <vector>

namespace tessaro {

/// Which model produced a voice vector. Vectors of different kinds live in different spaces and
/// are never compared.
class SpeakerEmbeddingKind {
public:
    /// The cases in their fixed order; the order is part of the hash.
    enum class Case { coreAIModel, acoustic, system };

    /// Made by the on-device speaker embedding model named `id` (e.g. "SpeakerEmbedding-v1").
    static SpeakerEmbeddingKind coreAIModel(QString id);
    /// Made from acoustic features; version 1 is the only one produced.
    static SpeakerEmbeddingKind acoustic(qint64 version);
    /// Produced by no component here; kept, stored and compared like the others.
    static SpeakerEmbeddingKind system();

    /// The kind of a model file: its name without extension, "-v" and the model version 1.
    static SpeakerEmbeddingKind modelKind(const QString& modelFilePath);

    Case kindCase() const { return m_case; }
    /// The model id; empty unless `coreAIModel`.
    const QString& id() const { return m_id; }
    /// The acoustic version; 0 unless `acoustic`.
    qint64 version() const { return m_version; }
    bool isAcoustic() const { return m_case == Case::acoustic; }

    /// The string form: "coreAIModel:<id>", "acoustic:<version>" or "system".
    QString identifier() const;
    /// Parses the string form; none for anything else (exact and case-sensitive).
    static std::optional<SpeakerEmbeddingKind> fromIdentifier(QStringView text);

    /// The JSON form: one key naming the case, holding an object with the payload.
    QJsonObject toJson() const;
    /// Reads the JSON form; the error says why (exactly one case key is required).
    static std::expected<SpeakerEmbeddingKind, QString> fromJson(const QJsonValue& json);

    friend bool operator==(const SpeakerEmbeddingKind&, const SpeakerEmbeddingKind&) = default;

private:
    SpeakerEmbeddingKind(Case kindCase, QString id, qint64 version);

    Case m_case = Case::system;
    QString m_id;
    qint64 m_version = 0;
};

/// Combines the case number with the payload.
size_t qHash(const SpeakerEmbeddingKind& kind, size_t seed = 0) noexcept;

/// One voice vector with the kind of model that made it, and the vector arithmetic every user of
/// voice vectors shares.
struct SpeakerEmbedding {
    std::vector<float> vector;
    SpeakerEmbeddingKind kind = SpeakerEmbeddingKind::acoustic(1);

    /// The JSON form {"vector": [...], "kind": {...}}.
    QJsonObject toJson() const;
    /// Reads the JSON form; both keys are required.
    static std::expected<SpeakerEmbedding, QString> fromJson(const QJsonValue& json);

    /// The vector scaled to unit length; none when empty, not finite or all zero.
    static std::optional<std::vector<float>> normalize(std::span<const float> vector);
    /// Cosine similarity in 32-bit floats; 0 for empty vectors, unequal lengths or a zero norm.
    static float cosineSimilarity(std::span<const float> a, std::span<const float> b);
    /// The unit-length direction of the mean of the usable vectors: acoustic vectors are summed
    /// as they are (longer ones weigh more), other kinds are normalised first. None when nothing
    /// is usable or the usable lengths differ.
    static std::optional<std::vector<float>> average(std::span<const std::vector<float>> vectors,
                                                     const SpeakerEmbeddingKind& kind);
    /// The acoustic voice vector (version 1) of one speech window's embedding: values 1…11, value
    /// k weighted by k + 1; empty when the window embedding has fewer than 12 values.
    static std::vector<float> acousticVector(std::span<const float> windowEmbedding);

    friend bool operator==(const SpeakerEmbedding&, const SpeakerEmbedding&) = default;
};

} // namespace tessaro
