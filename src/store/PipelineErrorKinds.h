#pragma once

#include "store/RawValue.h"

namespace tessaro {

/// The processing stage a failure belongs to.
enum class PipelineErrorStage { watch, transcription, speakers, ai };
template <>
struct EnumNames<PipelineErrorStage> {
    static constexpr auto names = storedNames("watch", "transcription", "speakers", "ai");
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
    static constexpr auto names = storedNames("contextTooLong", "contentRejected", "unsupportedLanguage",
                                              "appleIntelligenceOff", "deviceNotEligible", "modelNotReady",
                                              "modelBusy", "modelLimitedInBackground", "privateCloudUnavailable",
                                              "noNetwork", "backgroundTimeExpired", "systemExpiredInForeground",
                                              "audioUnreadable", "diskFull", "emptyTranscript",
                                              "transcriptionLanguageUnavailable", "speechModelDownloadFailed",
                                              "unknown");
};

/// Whether the application was active, inactive or in the background when a failure happened.
enum class PipelineAppState { active, inactive, background };
template <>
struct EnumNames<PipelineAppState> {
    static constexpr auto names = storedNames("active", "inactive", "background");
};

/// Outcome of the background task that carried the work.
enum class BackgroundTaskStep { registerFailed, submitted, submitFailed, notSubmittedInBackground, notLaunched, started, expired };
template <>
struct EnumNames<BackgroundTaskStep> {
    static constexpr auto names = storedNames("registerFailed", "submitted", "submitFailed",
                                              "notSubmittedInBackground", "notLaunched", "started", "expired");
};

} // namespace tessaro
