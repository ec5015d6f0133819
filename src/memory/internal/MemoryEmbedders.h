#pragma once

#include "transcription/PassageRanking.h"

#include <QHash>

#include <optional>

namespace tessaro {

/// The memory's sentence embedders, one per language code, each asked of the factory once: a
/// language without one is remembered as none until `clear()`. One thread only.
class MemoryEmbedders {
public:
    explicit MemoryEmbedders(SentenceEmbedderFactory factory);

    /// The embedder of the code; none for no code, an empty code or a language without one.
    const SentenceEmbedder* embedder(const std::optional<QString>& languageCode);

    /// Forgets every embedder and every language remembered without one (the embedding model
    /// was installed or removed).
    void clear() { m_embedders.clear(); }

private:
    SentenceEmbedderFactory m_factory;
    QHash<QString, std::shared_ptr<SentenceEmbedder>> m_embedders;
};

/// The query's vector once per language code within one search or one question, remembered also
/// when none could be made.
class QueryVectors {
public:
    explicit QueryVectors(QString text)
        : m_text(std::move(text))
    {
    }

    /// The vector of the trimmed text with the language's embedder; none without an embedder or
    /// for a blank text.
    const std::optional<EmbeddingVector>& vector(const QString& languageCode, MemoryEmbedders& embedders);

private:
    QString m_text;
    QHash<QString, std::optional<EmbeddingVector>> m_vectors;
};

} // namespace tessaro
