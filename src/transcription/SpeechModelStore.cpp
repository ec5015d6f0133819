#include "transcription/SpeechModelStore.h"

#include "transcription/internal/TranscriptionLogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

SpeechModelStore::SpeechModelStore(QList<SpeechModelDescriptor> models, QString folder)
    : m_models(std::move(models))
    , m_folder(folder.isEmpty() ? defaultFolder() : QDir::cleanPath(folder))
{
    std::stable_sort(m_models.begin(), m_models.end(),
                     [](const auto& a, const auto& b) { return a.sizeBytes < b.sizeBytes; });
}

QString SpeechModelStore::defaultFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Tessaro/speech models"_s);
}

QString SpeechModelStore::path(const SpeechModelDescriptor& model) const
{
    return m_folder + u'/' + model.fileName;
}

bool SpeechModelStore::isInstalled(const SpeechModelDescriptor& model) const
{
    const QFileInfo file(path(model));
    return file.isFile() && file.size() == model.sizeBytes;
}

QList<SpeechModelDescriptor> SpeechModelStore::installed() const
{
    QList<SpeechModelDescriptor> result;
    for (const SpeechModelDescriptor& model : m_models) {
        if (isInstalled(model))
            result.append(model);
    }
    return result;
}

std::optional<SpeechModelDescriptor> SpeechModelStore::activeModel(QSettings& defaults) const
{
    const QList<SpeechModelDescriptor> models = installed();
    if (models.isEmpty())
        return std::nullopt;
    if (const auto chosen = speechModel(models, defaults.value(QString::fromLatin1(speechModelsChosenKey)).toString()))
        return chosen;
    return models.last();
}

void SpeechModelStore::choose(const QString& id, QSettings& defaults) const
{
    defaults.setValue(QString::fromLatin1(speechModelsChosenKey), id);
}

std::expected<void, QString> SpeechModelStore::remove(const SpeechModelDescriptor& model) const
{
    QFile file(path(model));
    if (!file.exists())
        return {};
    if (!file.remove()) {
        qCWarning(lcTranscription, "No se pudo borrar el modelo %s: %s", qUtf8Printable(model.fileName),
                  qUtf8Printable(file.errorString()));
        //: %1 is the reason given by the system
        return std::unexpected(QCoreApplication::translate("SpeechModelStore", "The speech model could not be removed: %1")
                                   .arg(file.errorString()));
    }
    qCInfo(lcTranscription, "Modelo de voz %s borrado.", qUtf8Printable(model.fileName));
    return {};
}

} // namespace tessaro
