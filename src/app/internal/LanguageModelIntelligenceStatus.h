#pragma once

#include "ai/LanguageModelAvailability.h"
#include "app/IntelligenceStatus.h"

#include <functional>

class QSettings;

namespace tessaro {

/// The readiness of the llama.cpp language model installed by the application, from the model's
/// availability: usable gives `ready`; a processor that cannot run it `deviceNotEligible`; an
/// installation under way `modelDownloading`; no model installed, or the one in use missing or
/// not loadable, `notEnabled`.
class LanguageModelIntelligenceStatus final : public IntelligenceStatusSource {
public:
    /// `availability` and `defaults` must outlive the status and belong to its thread.
    /// `openSettings` shows the application's own settings section for the model.
    LanguageModelIntelligenceStatus(const LanguageModelAvailability& availability, QSettings& defaults,
                                    std::function<void()> openSettings);

    IntelligenceStatus current() const override;
    /// True: the application installs the model itself, from its settings.
    bool canInstallModel() const override;
    /// Runs the callback given at construction.
    void openSystemSettings() override;

private:
    const LanguageModelAvailability& m_availability;
    QSettings& m_defaults;
    std::function<void()> m_openSettings;
};

} // namespace tessaro
