#include "ai/LanguageModelAvailability.h"

#include "ai/internal/AILogging.h"
#include "ai/internal/GgufModelFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace tessaro {

QString unavailableMessage(LanguageModelUnavailability reason)
{
    switch (reason) {
    case LanguageModelUnavailability::deviceNotEligible:
        return QCoreApplication::translate("LanguageModelAvailability", "This computer does not support On-device AI.");
    case LanguageModelUnavailability::appleIntelligenceNotEnabled:
        return QCoreApplication::translate("LanguageModelAvailability",
                                           "On-device AI is turned off. Enable it in Settings > On-device AI and retry.");
    case LanguageModelUnavailability::modelNotReady:
        return QCoreApplication::translate("LanguageModelAvailability",
                                           "On-device AI is still preparing its model (downloading). Retry in a few minutes.");
    }
    return {};
}

LanguageModelAvailability::LanguageModelAvailability(QList<LanguageModelEntry> entries, ModelStore store,
                                                     bool processorSupported, InstallingQuery installing)
    : m_entries(std::move(entries))
    , m_store(std::move(store))
    , m_processorSupported(processorSupported)
    , m_installing(std::move(installing))
{
}

std::optional<LanguageModelUnavailability> LanguageModelAvailability::unavailability(QSettings& defaults) const
{
    if (!m_processorSupported)
        return LanguageModelUnavailability::deviceNotEligible;
    if (m_installing && m_installing())
        return LanguageModelUnavailability::modelNotReady;
    if (!usableModel(defaults))
        return LanguageModelUnavailability::appleIntelligenceNotEnabled;
    return std::nullopt;
}

std::optional<std::pair<LanguageModelEntry, QString>> LanguageModelAvailability::usableModel(QSettings& defaults) const
{
    if (!m_processorSupported)
        return std::nullopt;
    const auto active = m_store.activeModel(defaults);
    if (!active)
        return std::nullopt;
    const auto entry = languageModelEntry(m_entries, active->id);
    const QString path = m_store.path(*active);
    if (!entry || !isLoadable(path))
        return std::nullopt;
    return std::pair{*entry, path};
}

bool LanguageModelAvailability::writesLanguage(const QString& languageCode, QSettings& defaults) const
{
    const auto model = usableModel(defaults);
    return model && model->first.languages.contains(languageCode.toLower());
}

bool LanguageModelAvailability::isLoadable(const QString& path) const
{
    const QFileInfo info(path);
    {
        std::lock_guard lock(m_mutex);
        if (const auto it = m_checked.constFind(path);
            it != m_checked.cend() && it->size == info.size() && it->modified == info.lastModified())
            return it->loadable;
    }
    const auto checked = checkGgufModelFile(path);
    if (!checked) {
        qCWarning(lcAI, "El modelo de lenguaje %s no se puede cargar: %s", qUtf8Printable(path),
                  qUtf8Printable(checked.error()));
    }
    std::lock_guard lock(m_mutex);
    m_checked.insert(path, {info.size(), info.lastModified(), checked.has_value()});
    return checked.has_value();
}

} // namespace tessaro
