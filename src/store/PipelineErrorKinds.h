#pragma once

#include "store/RawValue.h"

namespace tessaro {

/// The processing stage a failure belongs to.
enum class PipelineErrorStage { watch, transcription, speakers, ai };
template <>
struct EnumNames<PipelineErrorStage> {
    static constexpr std::array names{"watch"sv, "transcription"sv, "speakers"sv, "ai"sv};
};

/// The classified cause of a processing failure.
enum class ProcessingErrorKind {
    contextTooLong,
    contentRejected,
    unsupportedLanguage,
    appleIntelligenceOff,
    deviceNotEligible,
    modelNotReady,
    modelBusy,
    modelLimitedInBackground,
    privateCloudUnavailable,
    noNetwork,
    backgroundTimeExpired,
    systemExpiredInForeground,
    audioUnreadable,
    diskFull,
    emptyTranscript,
    transcriptionLanguageUnavailable,
    speechModelDownloadFailed,
    unknown,
};
template <>
struct EnumNames<ProcessingErrorKind> {
    static constexpr std::array names{"contextTooLong"sv,
                                      "contentRejected"sv,
                                      "unsupportedLanguage"sv,
                                      "appleIntelligenceOff"sv,
                                      "deviceNotEligible"sv,
                                      "modelNotReady"sv,
                                      "modelBusy"sv,
                                      "modelLimitedInBackground"sv,
                                      "privateCloudUnavailable"sv,
                                      "noNetwork"sv,
                                      "backgroundTimeExpired"sv,
                                      "systemExpiredInForeground"sv,
                                      "audioUnreadable"sv,
                                      "diskFull"sv,
                                      "emptyTranscript"sv,
                                      "transcriptionLanguageUnavailable"sv,
                                      "speechModelDownloadFailed"sv,
                                      "unknown"sv};
};

/// Whether the application was active, inactive or in the background when a failure happened.
enum class PipelineAppState { active, inactive, background };
template <>
struct EnumNames<PipelineAppState> {
    static constexpr std::array names{"active"sv, "inactive"sv, "background"sv};
};

/// Outcome of the background task that carried the work.
enum class BackgroundTaskStep { registerFailed, submitted, submitFailed, notSubmittedInBackground, notLaunched, started, expired };
template <>
struct EnumNames<BackgroundTaskStep> {
    static constexpr std::array names{"registerFailed"sv,           "submitted"sv,   "submitFailed"sv,
                                      "notSubmittedInBackground"sv, "notLaunched"sv, "started"sv,
                                      "expired"sv};
};

} // namespace tessaro
