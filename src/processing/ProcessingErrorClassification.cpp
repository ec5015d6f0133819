#include "processing/ProcessingErrorClassification.h"

#include <QNetworkReply>

#include <cerrno>

namespace tessaro {

namespace {

ProcessingErrorKind ofCondition(PipelineCondition condition)
{
    switch (condition) {
    case PipelineCondition::backgroundTimeExpired:
        return ProcessingErrorKind::backgroundTimeExpired;
    case PipelineCondition::systemExpiredInForeground:
        return ProcessingErrorKind::systemExpiredInForeground;
    case PipelineCondition::emptyTranscript:
        return ProcessingErrorKind::emptyTranscript;
    case PipelineCondition::emptySummary:
        return ProcessingErrorKind::unknown;
    }
    return ProcessingErrorKind::unknown;
}

ProcessingErrorKind ofFailureCause(std::optional<AIFailureCause> cause)
{
    if (!cause)
        return ProcessingErrorKind::unknown;
    switch (*cause) {
    case AIFailureCause::deviceNotEligible:
        return ProcessingErrorKind::deviceNotEligible;
    case AIFailureCause::appleIntelligenceNotEnabled:
        return ProcessingErrorKind::appleIntelligenceOff;
    case AIFailureCause::modelNotReady:
        return ProcessingErrorKind::modelNotReady;
    case AIFailureCause::contextTooLong:
    case AIFailureCause::responseTooLong:
        return ProcessingErrorKind::contextTooLong;
    case AIFailureCause::contentRejected:
        return ProcessingErrorKind::contentRejected;
    case AIFailureCause::unsupportedLanguage:
        return ProcessingErrorKind::unsupportedLanguage;
    }
    return ProcessingErrorKind::unknown;
}

ProcessingErrorKind ofAI(const AIProcessingError& error)
{
    switch (error.errorCase) {
    case AIProcessingError::Case::intelligenceUnavailable:
    case AIProcessingError::Case::generationFailed:
        return ofFailureCause(error.failureCause);
    case AIProcessingError::Case::temporarilyUnavailable:
        // In the background the system limits the model; too many requests at once is plain
        // contention whatever the application's state.
        if (error.appState == PipelineAppState::background && error.busyCause != AIBusyCause::concurrentRequests)
            return ProcessingErrorKind::modelLimitedInBackground;
        return ProcessingErrorKind::modelBusy;
    case AIProcessingError::Case::cloudUnavailable:
        return ProcessingErrorKind::privateCloudUnavailable;
    case AIProcessingError::Case::contextOverflow:
        return ProcessingErrorKind::contextTooLong;
    }
    return ProcessingErrorKind::unknown;
}

ProcessingErrorKind ofTranscription(const TranscriptionError& error)
{
    switch (error.code) {
    case TranscriptionError::Code::languageUnavailable:
        return ProcessingErrorKind::transcriptionLanguageUnavailable;
    case TranscriptionError::Code::assetDownloadFailed:
        return ProcessingErrorKind::speechModelDownloadFailed;
    case TranscriptionError::Code::audioUnreadable:
        return ProcessingErrorKind::audioUnreadable;
    case TranscriptionError::Code::transcriptionFailed:
        return ProcessingErrorKind::unknown;
    }
    return ProcessingErrorKind::unknown;
}

ProcessingErrorKind ofDiarization(const SpeakerDiarizationError& error)
{
    return error.code == SpeakerDiarizationError::Code::audioUnreadable ? ProcessingErrorKind::audioUnreadable
                                                                       : ProcessingErrorKind::unknown;
}

std::optional<ProcessingErrorKind> ofDomainAndCode(const QString& domain, qint64 code)
{
    if (domain == PlatformError::posixDomain() && code == ENOSPC)
        return ProcessingErrorKind::diskFull;
    if (domain == PlatformError::networkDomain()) {
        switch (code) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
            return ProcessingErrorKind::noNetwork;
        default:
            break;
        }
    }
    return std::nullopt;
}

ProcessingErrorKind ofPlatform(const PlatformError& error)
{
    for (const PlatformError* link = &error; link; link = link->underlying.get()) {
        if (auto kind = ofDomainAndCode(link->domain, link->code))
            return *kind;
    }
    return ProcessingErrorKind::unknown;
}

struct Classifier {
    ProcessingErrorKind operator()(PipelineCondition condition) const { return ofCondition(condition); }
    ProcessingErrorKind operator()(const AIProcessingError& error) const { return ofAI(error); }
    ProcessingErrorKind operator()(const TranscriptionError& error) const { return ofTranscription(error); }
    ProcessingErrorKind operator()(const SpeakerDiarizationError& error) const { return ofDiarization(error); }
    ProcessingErrorKind operator()(const PlatformError& error) const { return ofPlatform(error); }
    // The store's, a cancellation and a move to the background carry no cause the user can act on.
    ProcessingErrorKind operator()(const StoreError&) const { return ProcessingErrorKind::unknown; }
    ProcessingErrorKind operator()(const RequestCancelled&) const { return ProcessingErrorKind::unknown; }
    ProcessingErrorKind operator()(const MovedToBackground&) const { return ProcessingErrorKind::unknown; }
};

} // namespace

ProcessingErrorKind classify(const PipelineError& error)
{
    return std::visit(Classifier{}, error.value());
}

} // namespace tessaro
