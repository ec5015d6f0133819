#pragma once

#include <QMetaType>

#include <optional>

namespace tessaro {

class IntelligenceStatusSource;
class SystemInformation;

/// The launch gate that decides whether this computer can run the application.
namespace CompatibilityCheck {

/// Why a computer does not (yet) qualify, in this order.
enum class Reason {
    /// The processor is neither x86-64 with AVX2 nor 64-bit ARM.
    intelMac,
    /// The computer can never run the on-device language model.
    deviceNotEligible,
    /// The on-device language model is turned off.
    intelligenceNotEnabled,
    /// The on-device language model is not ready yet.
    modelDownloading,
    /// The model is unavailable for a reason nobody names.
    intelligenceUnknown,
};

/// Which screen the gate shows; a case with a reason equals only the same case with the same reason.
struct Screen {
    /// The cases, in this order.
    enum class Case {
        /// The user can fix it on this computer.
        resolvable,
        /// This computer can never run the application.
        unsupported,
        /// No gate.
        compatible,
    };

    Case value = Case::compatible;
    /// Present for `resolvable` and `unsupported`.
    std::optional<Reason> reason;

    static Screen resolvable(Reason why) { return {Case::resolvable, why}; }
    static Screen unsupported(Reason why) { return {Case::unsupported, why}; }
    static Screen compatible() { return {Case::compatible, std::nullopt}; }

    bool operator==(const Screen&) const = default;
};

/// Evaluates this computer: first the processor, then the language model's status.
Screen evaluate(const SystemInformation& system, const IntelligenceStatusSource& intelligence);

} // namespace CompatibilityCheck

} // namespace tessaro
