#pragma once

#include "transcription/PassageRanking.h"

#include <QHash>

namespace tessaro::testing {

/// An embedder that knows a fixed vector for each of a few texts and none for the rest.
class FixedSentenceEmbedder final : public SentenceEmbedder {
public:
    FixedSentenceEmbedder(QString languageCode, QHash<QString, EmbeddingVector> vectors)
        : m_languageCode(std::move(languageCode))
        , m_vectors(std::move(vectors))
    {
    }

    QString languageCode() const override { return m_languageCode; }

    /// The texts it was asked to embed, in order.
    mutable QStringList requests;

protected:
    std::optional<EmbeddingVector> vectorFor(const QString& text) const override
    {
        requests.append(text);
        const auto it = m_vectors.constFind(text);
        return it == m_vectors.cend() ? std::nullopt : std::optional(*it);
    }

private:
    QString m_languageCode;
    QHash<QString, EmbeddingVector> m_vectors;
};

} // namespace tessaro::testing
