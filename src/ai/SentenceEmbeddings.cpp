#include "ai/SentenceEmbeddings.h"

#include "ai/internal/AILogging.h"
#include "ai/internal/LlamaEmbeddingModel.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>

#include <mutex>

namespace tessaro {

namespace {

/// The embeddings of one language from a loaded model, each text behind the model's prefix.
class LlamaSentenceEmbedder final : public SentenceEmbedder {
public:
    LlamaSentenceEmbedder(std::shared_ptr<LlamaEmbeddingModel> model, QString languageCode, QString textPrefix)
        : m_model(std::move(model))
        , m_languageCode(std::move(languageCode))
        , m_textPrefix(std::move(textPrefix))
    {
    }

    QString languageCode() const override { return m_languageCode; }

protected:
    std::optional<EmbeddingVector> vectorFor(const QString& text) const override
    {
        return m_model->embed(m_textPrefix + text);
    }

private:
    const std::shared_ptr<LlamaEmbeddingModel> m_model;
    const QString m_languageCode;
    const QString m_textPrefix;
};

/// True when the model's languages name the code or its primary language ("zh-Hant" → "zh").
bool listsLanguage(const QStringList& languages, const QString& languageCode)
{
    const QString code = languageCode.trimmed().toLower();
    return !code.isEmpty() && (languages.contains(code) || languages.contains(code.section(u'-', 0, 0)));
}

/// One model file, loaded on the first embedder asked for and kept; a file that cannot be
/// loaded is tried once.
class ModelFileEmbedders {
public:
    ModelFileEmbedders(QString path, QStringList languages, QString textPrefix)
        : m_path(std::move(path))
        , m_languages(std::move(languages))
        , m_textPrefix(std::move(textPrefix))
    {
    }

    std::shared_ptr<SentenceEmbedder> embedder(const QString& languageCode)
    {
        if (!listsLanguage(m_languages, languageCode))
            return nullptr;
        const std::scoped_lock lock(m_loading);
        if (!m_model && !m_failed) {
            auto loaded = LlamaEmbeddingModel::load(m_path);
            if (loaded) {
                m_model = std::move(*loaded);
            } else {
                m_failed = true;
                qCWarning(lcAI, "No se pudo cargar el modelo de frases: %s", qUtf8Printable(loaded.error()));
            }
        }
        if (!m_model)
            return nullptr;
        return std::make_shared<LlamaSentenceEmbedder>(m_model, languageCode.trimmed(), m_textPrefix);
    }

private:
    const QString m_path;
    const QStringList m_languages;
    const QString m_textPrefix;
    std::mutex m_loading;
    std::shared_ptr<LlamaEmbeddingModel> m_model;
    bool m_failed = false;
};

/// The installed model's embedders: the model in use now, its file reloaded when it changed.
class InstalledModelEmbedders {
public:
    InstalledModelEmbedders(QList<LanguageModelEntry> catalogue, ModelStore store)
        : m_catalogue(std::move(catalogue))
        , m_store(std::move(store))
    {
    }

    std::shared_ptr<SentenceEmbedder> embedder(const QString& languageCode)
    {
        std::shared_ptr<ModelFileEmbedders> current = currentFile();
        return current ? current->embedder(languageCode) : nullptr;
    }

private:
    struct FileStamp {
        QString path;
        qint64 size = 0;
        QDateTime modified;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };

    std::shared_ptr<ModelFileEmbedders> currentFile()
    {
        QSettings defaults; // this thread's own
        const auto active = m_store.activeModel(defaults);
        const auto entry = active ? languageModelEntry(m_catalogue, active->id) : std::nullopt;
        const std::scoped_lock lock(m_mutex);
        if (!entry) {
            // Removed: the loaded model is freed once the embedders handed out are gone.
            m_file.reset();
            return nullptr;
        }
        const QString path = m_store.path(*active);
        const QFileInfo info(path);
        const FileStamp stamp{path, info.size(), info.lastModified()};
        if (!m_file || stamp != m_stamp) {
            m_file = std::make_shared<ModelFileEmbedders>(path, entry->languages, entry->textPrefix);
            m_stamp = stamp;
        }
        return m_file;
    }

    const QList<LanguageModelEntry> m_catalogue;
    const ModelStore m_store;
    std::mutex m_mutex;
    std::shared_ptr<ModelFileEmbedders> m_file;
    FileStamp m_stamp;
};

} // namespace

ModelStore sentenceEmbeddingModelStore(const QList<LanguageModelEntry>& catalogue, const QString& folder)
{
    return ModelStore(languageModelFiles(catalogue, LanguageModelKind::sentenceEmbedding),
                      folder.isEmpty() ? defaultLanguageModelsFolder() : folder,
                      QString::fromLatin1(sentenceEmbeddingChosenKey));
}

SentenceEmbedderFactory sentenceEmbedders(QString modelPath, QStringList languages, QString textPrefix)
{
    auto file = std::make_shared<ModelFileEmbedders>(std::move(modelPath), std::move(languages), std::move(textPrefix));
    return [file](const QString& languageCode) { return file->embedder(languageCode); };
}

SentenceEmbedderFactory installedSentenceEmbedders(QList<LanguageModelEntry> catalogue, ModelStore store)
{
    auto installed = std::make_shared<InstalledModelEmbedders>(std::move(catalogue), std::move(store));
    return [installed](const QString& languageCode) { return installed->embedder(languageCode); };
}

} // namespace tessaro
