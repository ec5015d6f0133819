#pragma once

#include "app/IntelligenceStatus.h"

#include <functional>

namespace tessaro {

/// The readiness of the llama.cpp language model installed by the application.
class LanguageModelIntelligenceStatus final : public IntelligenceStatusSource {
public:
    /// `openSettings` shows the application's own settings section for the model.
    explicit LanguageModelIntelligenceStatus(std::function<void()> openSettings);

    /// `notEnabled` while this build carries no model runtime: no language model is installed.
    IntelligenceStatus current() const override;
    /// False: this build carries no model runtime, so there is nothing to install yet.
    bool canInstallModel() const override;
    /// Runs the callback given at construction.
    void openSystemSettings() override;

private:
    std::function<void()> m_openSettings;
};

} // namespace tessaro
