#include "ai/LanguageModels.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace tessaro {

using namespace Qt::StringLiterals;

QList<LanguageModelEntry> defaultLanguageModels(QSettings& defaults)
{
    const QString base = modelDownloadBase(defaults, QString::fromLatin1(languageModelsDownloadBaseKey),
                                           QString::fromLatin1(defaultLanguageModelsDownloadBase));
    // Sizes and SHA-256 digests as the publisher lists them for the pinned revision.
    struct Row {
        const char* id;
        const char* title;
        const char* path; ///< below the base URL, ending with the file name
        qint64 size;
        const char* sha256;
        LanguageModelKind kind;
        const char* languages; ///< the languages the publisher names, space-separated
        const char* textPrefix = "";
    };
    static const Row rows[] = {
        {"qwen2.5-1.5b-instruct", QT_TRANSLATE_NOOP("LanguageModels", "Qwen2.5 1.5B Instruct"),
         "Qwen/Qwen2.5-1.5B-Instruct-GGUF/resolve/91cad51170dc346986eccefdc2dd33a9da36ead9/"
         "qwen2.5-1.5b-instruct-q4_k_m.gguf",
         1117320736, "6a1a2eb6d15622bf3c96857206351ba97e1af16c30d7a74ee38970e434e9407e",
         LanguageModelKind::textGeneration, "ar de en es fr it ja ko pt ru th vi zh"},
        // multilingual-e5-small (MIT), a 12-layer BERT-family encoder with XLM-RoBERTa's vocabulary and
        // mean pooling, in 8-bit form; it reads every text as a query, the form its publisher gives
        // for comparing sentences with each other.
        {"multilingual-e5-small", QT_TRANSLATE_NOOP("LanguageModels", "Multilingual E5 Small"),
         "TwinSunsLLC/multilingual-e5-small-gguf/resolve/b6cac9615d4ecce28d7f22539b7322d695fc2886/"
         "multilingual-e5-small-q8_0.gguf",
         132439008, "e011debc1208e31bf7b6aebee2d9fc8bd2ca11694a77ed66ac9d0c9d0a877c93",
         LanguageModelKind::sentenceEmbedding,
         "af am ar as az be bg bn br bs ca cs cy da de el en eo es et eu fa fi fr fy ga gd gl gu ha he hi hr hu hy "
         "id is it ja jv ka kk km kn ko ku ky la lo lt lv mg mk ml mn mr ms my ne nl no om or pa pl ps pt ro ru sa "
         "sd si sk sl so sq sr su sv sw ta te th tl tr ug uk ur uz vi xh yi zh",
         "query: "},
    };
    QList<LanguageModelEntry> entries;
    for (const Row& row : rows) {
        const QString path = QString::fromLatin1(row.path);
        const QString fileName = path.section(u'/', -1);
        entries.append({{QString::fromLatin1(row.id), QCoreApplication::translate("LanguageModels", row.title),
                         fileName, row.size, QByteArray(row.sha256), QCryptographicHash::Sha256,
                         QUrl(base + u'/' + path)},
                        row.kind,
                        QString::fromLatin1(row.languages).split(u' '),
                        QString::fromLatin1(row.textPrefix)});
    }
    return entries;
}

QList<ModelDescriptor> languageModelFiles(const QList<LanguageModelEntry>& entries, LanguageModelKind kind)
{
    QList<ModelDescriptor> files;
    for (const LanguageModelEntry& entry : entries) {
        if (entry.kind == kind)
            files.append(entry.file);
    }
    return files;
}

std::optional<LanguageModelEntry> languageModelEntry(const QList<LanguageModelEntry>& entries, const QString& id)
{
    for (const LanguageModelEntry& entry : entries) {
        if (entry.file.id == id)
            return entry;
    }
    return std::nullopt;
}

QString defaultLanguageModelsFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           u"/Tessaro/language models"_s);
}

ModelStore languageModelStore(QList<ModelDescriptor> models, const QString& folder)
{
    return ModelStore(std::move(models), folder.isEmpty() ? defaultLanguageModelsFolder() : folder,
                      QString::fromLatin1(languageModelsChosenKey));
}

} // namespace tessaro
