#include "ai/PrivateCloudComputePreference.h"

#include "ai/internal/AILogging.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// The settings that hold the user's choice: the named suite when it opens cleanly, else the
/// application's own settings.
std::unique_ptr<QSettings> userSettings(const std::optional<QString>& suiteName)
{
    if (suiteName && !suiteName->isEmpty()) {
        auto suite = std::make_unique<QSettings>(QCoreApplication::organizationName(), *suiteName);
        if (suite->status() == QSettings::NoError)
            return suite;
        qCWarning(lcAI) << "Preferencia de Private Cloud Compute: no se pudo abrir la suite" << *suiteName
                        << "; se leen los ajustes de la aplicación";
    }
    return std::make_unique<QSettings>();
}

} // namespace

PrivateCloudComputePreference::PrivateCloudComputePreference(std::optional<QString> suiteName, ManagedSource managed)
    : m_suiteName(std::move(suiteName))
    , m_managed(std::move(managed))
{
}

bool PrivateCloudComputePreference::isAllowed() const
{
    if (m_managed().offlineMode)
        return false;
    const auto settings = userSettings(m_suiteName);
    return storedChoice(settings->value(QString::fromLatin1(settingKey))).value_or(false);
}

std::optional<bool> PrivateCloudComputePreference::storedChoice(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = stored.toString();
    if (text.compare(u"true"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"false"_s, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

ManagedConfiguration PrivateCloudComputePreference::defaultManagedConfiguration()
{
    return ManagedConfiguration::loadStandard();
}

} // namespace tessaro
