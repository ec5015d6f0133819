#include "platform/ModelDescriptor.h"

#include <QSettings>

namespace tessaro {

std::optional<ModelDescriptor> findModel(const QList<ModelDescriptor>& models, const QString& id)
{
    for (const ModelDescriptor& model : models) {
        if (model.id == id)
            return model;
    }
    return std::nullopt;
}

QString modelDownloadBase(QSettings& defaults, const QString& key, const QString& fallback)
{
    QString base = defaults.value(key).toString().trimmed();
    if (base.isEmpty())
        base = fallback;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

} // namespace tessaro
