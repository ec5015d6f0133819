#pragma once

#include <QString>

namespace tessaro {

/// Readiness of the on-device language model that writes the minutes.
struct IntelligenceStatus {
    /// The cases, in this order.
    enum class Case { unknown, ready, notEnabled, modelDownloading, deviceNotEligible };

    Case value = Case::unknown;
    /// Why the model is unavailable, for `unknown` only; empty otherwise.
    QString reason;

    static IntelligenceStatus unknown(QString reason) { return {Case::unknown, std::move(reason)}; }
    static IntelligenceStatus ready() { return {Case::ready, {}}; }
    static IntelligenceStatus notEnabled() { return {Case::notEnabled, {}}; }
    static IntelligenceStatus modelDownloading() { return {Case::modelDownloading, {}}; }
    static IntelligenceStatus deviceNotEligible() { return {Case::deviceNotEligible, {}}; }

    bool operator==(const IntelligenceStatus&) const = default;
};

/// Tells where the on-device language model stands and leads the user to where it is set up.
class IntelligenceStatusSource {
public:
    virtual ~IntelligenceStatusSource() = default;

    /// The model's readiness now; synchronous, never fails.
    virtual IntelligenceStatus current() const = 0;

    /// Whether the application can install the model: false while it carries no model runtime,
    /// when there is no place yet where the model is installed.
    virtual bool canInstallModel() const = 0;

    /// Shows the settings where the model is installed and turned on.
    virtual void openSystemSettings() = 0;
};

} // namespace tessaro
