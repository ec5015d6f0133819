#include "app/internal/LanguageModelIntelligenceStatus.h"

namespace tessaro {

LanguageModelIntelligenceStatus::LanguageModelIntelligenceStatus(const LanguageModelAvailability& availability,
                                                                 QSettings& defaults,
                                                                 std::function<void()> openSettings)
    : m_availability(availability)
    , m_defaults(defaults)
    , m_openSettings(std::move(openSettings))
{
}

IntelligenceStatus LanguageModelIntelligenceStatus::current() const
{
    const auto unavailability = m_availability.unavailability(m_defaults);
    if (!unavailability)
        return IntelligenceStatus::ready();
    switch (*unavailability) {
    case LanguageModelUnavailability::deviceNotEligible:
        return IntelligenceStatus::deviceNotEligible();
    case LanguageModelUnavailability::modelNotReady:
        return IntelligenceStatus::modelDownloading();
    case LanguageModelUnavailability::appleIntelligenceNotEnabled:
        return IntelligenceStatus::notEnabled();
    }
    return IntelligenceStatus::notEnabled();
}

bool LanguageModelIntelligenceStatus::canInstallModel() const
{
    return true;
}

void LanguageModelIntelligenceStatus::openSystemSettings()
{
    if (m_openSettings)
        m_openSettings();
}

} // namespace tessaro
