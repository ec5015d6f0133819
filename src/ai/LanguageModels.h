#pragma once

#include "platform/ModelDescriptor.h"
#include "platform/ModelStore.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

namespace tessaro {

/// Setting: the URL the language model files are downloaded from (each model's path is appended).
inline constexpr auto languageModelsDownloadBaseKey = "languageModels.downloadBaseURL";
/// Setting: the id of the installed language model that writes the minutes.
inline constexpr auto languageModelsChosenKey = "languageModels.chosen";
/// The published home of the catalogue's models.
inline constexpr auto defaultLanguageModelsDownloadBase = "https://huggingface.co";

/// What a language model is for.
enum class LanguageModelKind {
    textGeneration,    ///< writes answers to prompts (minutes, summaries)
    sentenceEmbedding, ///< turns sentences into vectors for search
};

/// One GGUF model of the catalogue: its file, what it does and the languages it writes.
struct LanguageModelEntry {
    ModelDescriptor file;
    LanguageModelKind kind = LanguageModelKind::textGeneration;
    QStringList languages; ///< lower-case ISO 639-1 codes
    /// Put before every text a sentence embedding model reads, as its publisher asks ("query: ").
    QString textPrefix = {};

    friend bool operator==(const LanguageModelEntry&, const LanguageModelEntry&) = default;
};

/// The catalogue of language models, smallest first within each kind, with the sizes and SHA-256 digests their
/// publishers list, downloaded from the base URL in `defaults` (the publisher's host when unset).
QList<LanguageModelEntry> defaultLanguageModels(QSettings& defaults);

/// The files of the entries of one kind.
QList<ModelDescriptor> languageModelFiles(const QList<LanguageModelEntry>& entries, LanguageModelKind kind);

/// The entry whose file has this id, or none.
std::optional<LanguageModelEntry> languageModelEntry(const QList<LanguageModelEntry>& entries, const QString& id);

/// "<application data>/Tessaro/language models".
QString defaultLanguageModelsFolder();

/// The store of language models: `models` in `folder` ("language models" in the application's
/// data folder when empty), the one in use named by "languageModels.chosen".
ModelStore languageModelStore(QList<ModelDescriptor> models, const QString& folder = {});

} // namespace tessaro
