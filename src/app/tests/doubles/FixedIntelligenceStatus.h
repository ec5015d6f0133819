#pragma once

#include "app/IntelligenceStatus.h"

namespace tessaro::testing {

/// A language model whose status the test sets; counts how often it is read and how often
/// its settings were asked for.
class FixedIntelligenceStatus final : public IntelligenceStatusSource {
public:
    explicit FixedIntelligenceStatus(IntelligenceStatus status = IntelligenceStatus::ready())
        : status(std::move(status))
    {
    }

    IntelligenceStatus current() const override
    {
        ++reads;
        return status;
    }
    bool canInstallModel() const override { return installable; }
    void openSystemSettings() override { ++settingsOpened; }

    IntelligenceStatus status;
    bool installable = true;
    mutable int reads = 0;
    int settingsOpened = 0;
};

} // namespace tessaro::testing
