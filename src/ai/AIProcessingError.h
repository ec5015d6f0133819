#pragma once

#include "store/PipelineErrorKinds.h"
#include "store/RawValue.h"

#include <QString>

#include <optional>
#include <variant>

namespace tessaro {

/// Why the model could not be used or could not answer.
enum class AIFailureCause {
    deviceNotEligible,
    appleIntelligenceNotEnabled,
    modelNotReady,
    contextTooLong,
    contentRejected,
    unsupportedLanguage,
    responseTooLong, ///< the answer could not be decoded into the expected structure
};
template <>
struct EnumNames<AIFailureCause> {
    static constexpr auto names = storedNames("deviceNotEligible", "appleIntelligenceNotEnabled", "modelNotReady",
                                              "contextTooLong", "contentRejected", "unsupportedLanguage",
                                              "responseTooLong");
};

/// Why the model is temporarily unavailable.
enum class AIBusyCause { rateLimited, concurrentRequests, assetsUnavailable };
template <>
struct EnumNames<AIBusyCause> {
    static constexpr auto names = storedNames("rateLimited", "concurrentRequests", "assetsUnavailable");
};

/// The one error of meeting AI processing, raised by the model runtime, the generation backend
/// and the deliverable passes. It defines no equality.
struct AIProcessingError {
    enum class Case { intelligenceUnavailable, generationFailed, temporarilyUnavailable, cloudUnavailable, contextOverflow };

    Case errorCase = Case::generationFailed;
    /// Usually the description of the underlying failure; empty for `contextOverflow`.
    QString detail;
    /// Set only for `intelligenceUnavailable` and `generationFailed`.
    std::optional<AIFailureCause> failureCause;
    /// Set only for `temporarilyUnavailable`.
    std::optional<AIBusyCause> busyCause;
    /// Set only for `temporarilyUnavailable`: the application's state when the model became unavailable.
    std::optional<PipelineAppState> appState;
    /// Set only for `cloudUnavailable`: the underlying remote failure.
    std::optional<QString> underlying;

    static AIProcessingError intelligenceUnavailable(QString detail, std::optional<AIFailureCause> cause = {});
    static AIProcessingError generationFailed(QString detail, std::optional<AIFailureCause> cause = {});
    static AIProcessingError temporarilyUnavailable(QString detail, std::optional<AIBusyCause> cause = {},
                                                    std::optional<PipelineAppState> appState = {});
    static AIProcessingError cloudUnavailable(QString detail, std::optional<QString> underlying = {});
    static AIProcessingError contextOverflow();

    bool isTemporarilyUnavailable() const { return errorCase == Case::temporarilyUnavailable; }

    /// The user-facing message (the detail itself for `intelligenceUnavailable`).
    QString errorDescription() const;
    /// Short stable text for logs and error details: the case name, then the cause (or the
    /// underlying text) in parentheses when there is one, e.g. "temporarilyUnavailable(rateLimited)".
    QString diagnosticCode() const;
};

/// The request was cancelled by its caller; never converted into an `AIProcessingError`, so a
/// cancelled run can be told from a failed one.
struct RequestCancelled {};

/// The application went to the background while the computer was completing a run that the
/// remote backend began; how the run goes on is the caller's decision.
struct MovedToBackground {};

/// What a model request can end with instead of its result.
using ModelRequestError = std::variant<AIProcessingError, RequestCancelled, MovedToBackground>;

/// The processing error held by `error`, or none for a cancellation or a move to the background.
const AIProcessingError* processingError(const ModelRequestError& error);

} // namespace tessaro
