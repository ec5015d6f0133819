#pragma once

#include "ai/LanguageModels.h"
#include "platform/ModelStore.h"
#include "transcription/PassageRanking.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

/// Setting: the id of the installed sentence embedding model in use.
inline constexpr auto sentenceEmbeddingChosenKey = "languageModels.chosenSentenceEmbedding";

/// The store of the catalogue's sentence embedding models, in the language models' folder
/// (`folder` when given).
ModelStore sentenceEmbeddingModelStore(const QList<LanguageModelEntry>& catalogue, const QString& folder = {});

/// The embedders of one sentence embedding model file (GGUF, run by llama.cpp): for a language
/// among `languages` (or whose primary language is among them, "zh-Hant" for "zh"), an embedder
/// over the file, loaded on the first call and shared by every language; none for another
/// language, or when the file is missing or cannot be loaded (logged once). Each text is read
/// behind `textPrefix`. Embedders and the factory are safe to use from any thread; texts are
/// embedded one at a time.
SentenceEmbedderFactory sentenceEmbedders(QString modelPath, QStringList languages, QString textPrefix = {});

/// The embedders of the sentence embedding model installed in `store` (its model in use), for
/// the languages its catalogue entry lists. Each call looks at what is installed now, so a model
/// installed or removed while the application runs is used or dropped from the next call on;
/// none while no model is installed. `catalogue` gives the languages of the store's models.
SentenceEmbedderFactory installedSentenceEmbedders(QList<LanguageModelEntry> catalogue, ModelStore store);

} // namespace tessaro
