#include "platform/ModelStore.h"

#include "platform/internal/PlatformLogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace tessaro {

ModelStore::ModelStore(QList<ModelDescriptor> models, const QString& folder, QString chosenKey)
    : m_models(std::move(models))
    , m_folder(QDir::cleanPath(folder))
    , m_chosenKey(std::move(chosenKey))
{
    std::stable_sort(m_models.begin(), m_models.end(),
                     [](const auto& a, const auto& b) { return a.sizeBytes < b.sizeBytes; });
}

QString ModelStore::path(const ModelDescriptor& model) const
{
    return m_folder + u'/' + model.fileName;
}

bool ModelStore::isInstalled(const ModelDescriptor& model) const
{
    const QFileInfo file(path(model));
    return file.isFile() && file.size() == model.sizeBytes;
}

QList<ModelDescriptor> ModelStore::installed() const
{
    QList<ModelDescriptor> result;
    for (const ModelDescriptor& model : m_models) {
        if (isInstalled(model))
            result.append(model);
    }
    return result;
}

std::optional<ModelDescriptor> ModelStore::activeModel(QSettings& defaults) const
{
    const QList<ModelDescriptor> models = installed();
    if (models.isEmpty())
        return std::nullopt;
    if (const auto chosen = findModel(models, chosenId(defaults)))
        return chosen;
    return models.last();
}

QString ModelStore::chosenId(QSettings& defaults) const
{
    return defaults.value(m_chosenKey).toString();
}

void ModelStore::choose(const QString& id, QSettings& defaults) const
{
    defaults.setValue(m_chosenKey, id);
}

std::expected<void, QString> ModelStore::remove(const ModelDescriptor& model) const
{
    QFile file(path(model));
    if (!file.exists())
        return {};
    if (!file.remove()) {
        qCWarning(lcPlatform, "No se pudo borrar el modelo %s: %s", qUtf8Printable(model.fileName),
                  qUtf8Printable(file.errorString()));
        //: %1 is the reason given by the system
        return std::unexpected(
            QCoreApplication::translate("ModelStore", "The model could not be removed: %1").arg(file.errorString()));
    }
    qCInfo(lcPlatform, "Modelo %s borrado.", qUtf8Printable(model.fileName));
    return {};
}

} // namespace tessaro
