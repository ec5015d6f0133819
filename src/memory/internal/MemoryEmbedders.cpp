#include "memory/internal/MemoryEmbedders.h"

namespace tessaro {

MemoryEmbedders::MemoryEmbedders(SentenceEmbedderFactory factory)
    : m_factory(std::move(factory))
{
}

const SentenceEmbedder* MemoryEmbedders::embedder(const std::optional<QString>& languageCode)
{
    if (!languageCode || languageCode->isEmpty())
        return nullptr;
    auto it = m_embedders.find(*languageCode);
    if (it == m_embedders.end())
        it = m_embedders.insert(*languageCode, m_factory ? m_factory(*languageCode) : nullptr);
    return it->get();
}

const std::optional<EmbeddingVector>& QueryVectors::vector(const QString& languageCode, MemoryEmbedders& embedders)
{
    auto it = m_vectors.find(languageCode);
    if (it == m_vectors.end()) {
        const SentenceEmbedder* embedder = embedders.embedder(languageCode);
        it = m_vectors.insert(languageCode, embedder ? embedder->vector(m_text) : std::nullopt);
    }
    return *it;
}

} // namespace tessaro
