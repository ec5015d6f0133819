#include "app/internal/LanguageModelIntelligenceStatus.h"

namespace tessaro {

LanguageModelIntelligenceStatus::LanguageModelIntelligenceStatus(std::function<void()> openSettings)
    : m_openSettings(std::move(openSettings))
{
}

IntelligenceStatus LanguageModelIntelligenceStatus::current() const
{
    return IntelligenceStatus::notEnabled();
}

bool LanguageModelIntelligenceStatus::canInstallModel() const
{
    return false;
}

void LanguageModelIntelligenceStatus::openSystemSettings()
{
    if (m_openSettings)
        m_openSettings();
}

} // namespace tessaro
