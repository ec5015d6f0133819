#include "transcription/SpeechModels.h"

#include <QCoreApplication>
#include <QSettings>

namespace tessaro {

using namespace Qt::StringLiterals;

QList<SpeechModelDescriptor> defaultSpeechModels(QSettings& defaults)
{
    QString base = defaults.value(QString::fromLatin1(speechModelsDownloadBaseKey)).toString().trimmed();
    if (base.isEmpty())
        base = QString::fromLatin1(defaultSpeechModelsDownloadBase);
    while (base.endsWith(u'/'))
        base.chop(1);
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
    QList<SpeechModelDescriptor> models;
    for (const Row& row : rows) {
        const QString fileName = u"ggml-%1.bin"_s.arg(QString::fromLatin1(row.id));
        models.append({QString::fromLatin1(row.id), QCoreApplication::translate("SpeechModels", row.title), fileName,
                       row.size, QByteArray(row.sha1), QCryptographicHash::Sha1, QUrl(base + u'/' + fileName)});
    }
    return models;
}

std::optional<SpeechModelDescriptor> speechModel(const QList<SpeechModelDescriptor>& models, const QString& id)
{
    for (const SpeechModelDescriptor& model : models) {
        if (model.id == id)
            return model;
    }
    return std::nullopt;
}

} // namespace tessaro
