#include "transcription/SpeechModels.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace tessaro {

using namespace Qt::StringLiterals;

QList<ModelDescriptor> defaultSpeechModels(QSettings& defaults)
{
    const QString base = modelDownloadBase(defaults, QString::fromLatin1(speechModelsDownloadBaseKey),
                                           QString::fromLatin1(defaultSpeechModelsDownloadBase));
    // Sizes and SHA-1 digests as whisper.cpp publishes them (models/README.md and the model host).
    struct Row {
        const char* id;
        const char* title;
        qint64 size;
        const char* sha1;
    };
    static const Row rows[] = {
        {"tiny", QT_TRANSLATE_NOOP("SpeechModels", "Tiny"), 77691713, "bd577a113a864445d4c299885e0cb97d4ba92b5f"},
        {"base", QT_TRANSLATE_NOOP("SpeechModels", "Base"), 147951465, "465707469ff3a37a2b9b8d8f89f2f99de7299dac"},
        {"small", QT_TRANSLATE_NOOP("SpeechModels", "Small"), 487601967, "55356645c2b361a969dfd0ef2c5a50d530afd8d5"},
    };
    QList<ModelDescriptor> models;
    for (const Row& row : rows) {
        const QString fileName = u"ggml-%1.bin"_s.arg(QString::fromLatin1(row.id));
        models.append({QString::fromLatin1(row.id), QCoreApplication::translate("SpeechModels", row.title), fileName,
                       row.size, QByteArray(row.sha1), QCryptographicHash::Sha1, QUrl(base + u'/' + fileName)});
    }
    return models;
}

QString defaultSpeechModelsFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Tessaro/speech models"_s);
}

ModelStore speechModelStore(QList<ModelDescriptor> models, const QString& folder)
{
    return ModelStore(std::move(models), folder.isEmpty() ? defaultSpeechModelsFolder() : folder,
                      QString::fromLatin1(speechModelsChosenKey));
}

} // namespace tessaro
