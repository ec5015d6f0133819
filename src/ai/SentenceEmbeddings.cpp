#include "ai/SentenceEmbeddings.h"

namespace tessaro {

ModelStore sentenceEmbeddingModelStore(const QList<LanguageModelEntry>& catalogue, const QString& folder)
{
    return ModelStore(languageModelFiles(catalogue, LanguageModelKind::sentenceEmbedding),
                      folder.isEmpty() ? defaultLanguageModelsFolder() : folder,
                      QString::fromLatin1(sentenceEmbeddingChosenKey));
}

SentenceEmbedderFactory sentenceEmbedders(QString, QStringList)
{
    return [](const QString&) { return std::shared_ptr<SentenceEmbedder>(); };
}

SentenceEmbedderFactory installedSentenceEmbedders(QList<LanguageModelEntry>, ModelStore)
{
    return [](const QString&) { return std::shared_ptr<SentenceEmbedder>(); };
}

} // namespace tessaro
