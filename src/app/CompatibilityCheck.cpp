#include "app/CompatibilityCheck.h"

#include "app/IntelligenceStatus.h"
#include "app/SystemInformation.h"

namespace tessaro::CompatibilityCheck {

Screen evaluate(const SystemInformation& system, const IntelligenceStatusSource& intelligence)
{
    // Read on every evaluation, also when the processor already decides, so that each
    // evaluation sees the model as it is now.
    const IntelligenceStatus status = intelligence.current();
    if (!system.processorSupported())
        return Screen::unsupported(Reason::intelMac);
    if (status.value == IntelligenceStatus::Case::deviceNotEligible)
        return Screen::unsupported(Reason::deviceNotEligible);
    // Never `resolvable` here: the language model is installed from inside the application,
    // so a missing or downloading model must not lock the user out of the place where it is
    // installed; the home screen's banner explains it instead.
    return Screen::compatible();
}

} // namespace tessaro::CompatibilityCheck
