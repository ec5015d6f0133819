#include "processing/ProcessingErrorClassification.h"

#include "processing/PipelineErrorDetail.h"

#include <QNetworkReply>

#include <gtest/gtest.h>

#include <cerrno>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Kind = ProcessingErrorKind;

struct ClassifyCase {
    const char* name;
    PipelineError error;
    Kind expected;
};

AIProcessingError busy(std::optional<AIBusyCause> cause, std::optional<PipelineAppState> state)
{
    return AIProcessingError::temporarilyUnavailable(u"ocupado"_s, cause, state);
}

PlatformError otherNetworkFailure()
{
    return PlatformError::network(QNetworkReply::ProtocolFailure, u"bad response"_s);
}

const std::vector<ClassifyCase> kClassifyCases{
    // The pipeline's own conditions.
    {"ConditionBackgroundTime", PipelineCondition::backgroundTimeExpired, Kind::backgroundTimeExpired},
    {"ConditionSystemExpired", PipelineCondition::systemExpiredInForeground, Kind::systemExpiredInForeground},
    {"ConditionEmptyTranscript", PipelineCondition::emptyTranscript, Kind::emptyTranscript},
    {"ConditionEmptySummary", PipelineCondition::emptySummary, Kind::unknown},
    // The model's failures, by cause.
    {"UnavailableNotEligible", AIProcessingError::intelligenceUnavailable(u"x"_s, AIFailureCause::deviceNotEligible),
     Kind::deviceNotEligible},
    {"UnavailableNotEnabled",
     AIProcessingError::intelligenceUnavailable(u"x"_s, AIFailureCause::appleIntelligenceNotEnabled),
     Kind::appleIntelligenceOff},
    {"UnavailableNotReady", AIProcessingError::intelligenceUnavailable(u"x"_s, AIFailureCause::modelNotReady),
     Kind::modelNotReady},
    {"UnavailableNoCause", AIProcessingError::intelligenceUnavailable(u"x"_s), Kind::unknown},
    {"GenerationContextTooLong", AIProcessingError::generationFailed(u"x"_s, AIFailureCause::contextTooLong),
     Kind::contextTooLong},
    {"GenerationContentRejected", AIProcessingError::generationFailed(u"x"_s, AIFailureCause::contentRejected),
     Kind::contentRejected},
    {"GenerationUnsupportedLanguage",
     AIProcessingError::generationFailed(u"x"_s, AIFailureCause::unsupportedLanguage), Kind::unsupportedLanguage},
    {"GenerationResponseTooLong", AIProcessingError::generationFailed(u"x"_s, AIFailureCause::responseTooLong),
     Kind::contextTooLong},
    {"GenerationNoCause", AIProcessingError::generationFailed(u"x"_s), Kind::unknown},
    {"BusyRateLimitedInBackground", busy(AIBusyCause::rateLimited, PipelineAppState::background),
     Kind::modelLimitedInBackground},
    {"BusyAssetsInBackground", busy(AIBusyCause::assetsUnavailable, PipelineAppState::background),
     Kind::modelLimitedInBackground},
    {"BusyConcurrentInBackground", busy(AIBusyCause::concurrentRequests, PipelineAppState::background),
     Kind::modelBusy},
    {"BusyNoCauseInBackground", busy(std::nullopt, PipelineAppState::background), Kind::modelLimitedInBackground},
    {"BusyRateLimitedActive", busy(AIBusyCause::rateLimited, PipelineAppState::active), Kind::modelBusy},
    {"BusyRateLimitedInactive", busy(AIBusyCause::rateLimited, PipelineAppState::inactive), Kind::modelBusy},
    {"BusyRateLimitedNoState", busy(AIBusyCause::rateLimited, std::nullopt), Kind::modelBusy},
    {"BusyNoCauseNoState", busy(std::nullopt, std::nullopt), Kind::modelBusy},
    {"CloudUnavailable", AIProcessingError::cloudUnavailable(u"x"_s, u"timeout"_s), Kind::privateCloudUnavailable},
    {"ContextOverflow", AIProcessingError::contextOverflow(), Kind::contextTooLong},
    {"ModelRequestProcessingError",
     ModelRequestError(AIProcessingError::intelligenceUnavailable(u"x"_s, AIFailureCause::modelNotReady)),
     Kind::modelNotReady},
    {"ModelRequestCancelled", ModelRequestError(RequestCancelled{}), Kind::unknown},
    {"ModelRequestMovedToBackground", ModelRequestError(MovedToBackground{}), Kind::unknown},
    // Transcription and diarization.
    {"TranscriptionLanguage", TranscriptionError::languageUnavailable(u"eu_ES"_s),
     Kind::transcriptionLanguageUnavailable},
    {"TranscriptionDownload", TranscriptionError::assetDownloadFailed(u"offline"_s), Kind::speechModelDownloadFailed},
    {"TranscriptionAudio", TranscriptionError::audioUnreadable(u"truncated"_s), Kind::audioUnreadable},
    {"TranscriptionFailed", TranscriptionError::transcriptionFailed(u"engine"_s), Kind::unknown},
    {"DiarizationAudio", SpeakerDiarizationError::audioUnreadable(u"truncated"_s), Kind::audioUnreadable},
    {"DiarizationModel", SpeakerDiarizationError::modelUnavailable(u"missing"_s), Kind::unknown},
    {"DiarizationCancelled", SpeakerDiarizationError::cancelled(), Kind::unknown},
    // The store.
    {"StoreSaveFailed", StoreError{StoreError::Code::saveFailed, u"database is locked"_s}, Kind::unknown},
    // System failures by domain and code.
    {"PosixNoSpace", PlatformError::posix(ENOSPC), Kind::diskFull},
    {"PosixOtherCode", PlatformError::posix(EACCES), Kind::unknown},
    {"NoSpaceCodeInOtherDomain", PlatformError{u"QFileDevice"_s, ENOSPC, {}, nullptr}, Kind::unknown},
    {"NetworkRefused", PlatformError::network(QNetworkReply::ConnectionRefusedError, {}), Kind::noNetwork},
    {"NetworkClosed", PlatformError::network(QNetworkReply::RemoteHostClosedError, {}), Kind::noNetwork},
    {"NetworkHostNotFound", PlatformError::network(QNetworkReply::HostNotFoundError, {}), Kind::noNetwork},
    {"NetworkTimeout", PlatformError::network(QNetworkReply::TimeoutError, {}), Kind::noNetwork},
    {"NetworkTemporaryFailure", PlatformError::network(QNetworkReply::TemporaryNetworkFailureError, {}),
     Kind::noNetwork},
    {"NetworkSessionFailed", PlatformError::network(QNetworkReply::NetworkSessionFailedError, {}), Kind::noNetwork},
    {"NetworkOtherCodeNoCause", otherNetworkFailure(), Kind::unknown},
    {"NetworkOtherCodeCausedByNoSpace", otherNetworkFailure().causedBy(PlatformError::posix(ENOSPC)), Kind::diskFull},
    {"ChainFollowedToTheEnd",
     otherNetworkFailure().causedBy(PlatformError::posix(EACCES).causedBy(
         PlatformError::network(QNetworkReply::HostNotFoundError, {}))),
     Kind::noNetwork},
    {"ChainWithoutMatch", otherNetworkFailure().causedBy(PlatformError::posix(EACCES)), Kind::unknown},
};

class ClassifyTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyTest, Classify_Error_GivesItsKind)
{
    EXPECT_EQ(rawValue(classify(GetParam().error)), rawValue(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Errors, ClassifyTest, ::testing::ValuesIn(kClassifyCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DescriptionCase {
    const char* name;
    PipelineError error;
    QString domain;
    qint64 code;
    QString description;
};

const std::vector<DescriptionCase> kDescriptionCases{
    {"ConditionWithoutValues", PipelineCondition::emptyTranscript, u"tessaro.PipelineCondition"_s, 2,
     u"tessaro.PipelineCondition.emptyTranscript"_s},
    {"TranscriptionCaseWithText", TranscriptionError::audioUnreadable(u"truncated header"_s),
     u"tessaro.TranscriptionError"_s, 2, u"tessaro.TranscriptionError.audioUnreadable"_s},
    {"DiarizationCase", SpeakerDiarizationError::modelUnavailable(u"missing"_s), u"tessaro.SpeakerDiarizationError"_s,
     1, u"tessaro.SpeakerDiarizationError.modelUnavailable"_s},
    {"AIWithCause", AIProcessingError::temporarilyUnavailable(u"x"_s, AIBusyCause::rateLimited),
     u"tessaro.AIProcessingError"_s, 2, u"tessaro.AIProcessingError.temporarilyUnavailable(rateLimited)"_s},
    {"AIWithoutCause", AIProcessingError::contextOverflow(), u"tessaro.AIProcessingError"_s, 4,
     u"tessaro.AIProcessingError.contextOverflow"_s},
    {"StoreCase", StoreError{StoreError::Code::saveFailed, u"disk I/O error"_s}, u"tessaro.StoreError"_s, 4,
     u"tessaro.StoreError.saveFailed"_s},
    {"PlatformErrorTypeAlone", PlatformError::posix(ENOSPC), u"POSIX"_s, ENOSPC, u"tessaro.PlatformError"_s},
    {"CancellationTypeAlone", RequestCancelled{}, u"tessaro.RequestCancelled"_s, 0, u"tessaro.RequestCancelled"_s},
};

class ErrorDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(ErrorDescriptionTest, PipelineErrorDetail_ErrorDescription_NamesTypeAndCase)
{
    const DescriptionCase& row = GetParam();
    const PipelineError& error = row.error;

    EXPECT_EQ(error.domain(), row.domain);
    EXPECT_EQ(error.code(), row.code);
    EXPECT_EQ(PipelineErrorDetail::errorDescription(error), row.description);
}

INSTANTIATE_TEST_SUITE_P(Errors, ErrorDescriptionTest, ::testing::ValuesIn(kDescriptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PipelineErrorDetailOf, PipelineErrorDetail_Of_CutsTheTypeTo200Characters)
{
    // Given a model failure whose underlying text makes a long diagnostic code
    const QString underlying(500, u'x');
    const PipelineError error = AIProcessingError::cloudUnavailable(u"x"_s, underlying);
    ASSERT_GT(PipelineErrorDetail::errorDescription(error).size(), 200);

    // When a detail is made of it
    const auto detail = PipelineErrorDetail::of(error, PipelineErrorStage::ai, {u"1.0 (7)"_s, u"Debian"_s},
                                                QDateTime::currentDateTimeUtc());

    // Then its type is the first 200 characters of the description
    EXPECT_EQ(detail.errorType, PipelineErrorDetail::errorDescription(error).left(200));
}

struct AppStateCase {
    const char* name;
    PipelineError error;
    std::optional<PipelineAppState> given;
    std::optional<PipelineAppState> expected;
};

class DetailAppStateTest : public ::testing::TestWithParam<AppStateCase> {};

TEST_P(DetailAppStateTest, PipelineErrorDetail_Of_TakesTheGivenStateElseTheBusyModels)
{
    const AppStateCase& row = GetParam();
    const auto detail = PipelineErrorDetail::of(row.error, PipelineErrorStage::ai, {}, QDateTime::currentDateTimeUtc(),
                                                row.given);
    EXPECT_EQ(detail.appState, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    States, DetailAppStateTest,
    ::testing::Values(
        AppStateCase{"GivenWins", busy(AIBusyCause::rateLimited, PipelineAppState::background),
                     PipelineAppState::active, PipelineAppState::active},
        AppStateCase{"BusyModelsState", busy(AIBusyCause::rateLimited, PipelineAppState::background), std::nullopt,
                     PipelineAppState::background},
        AppStateCase{"BusyWithoutState", busy(AIBusyCause::rateLimited, std::nullopt), std::nullopt, std::nullopt},
        AppStateCase{"OtherAIErrorHasNone", AIProcessingError::contextOverflow(), std::nullopt, std::nullopt},
        AppStateCase{"OtherErrorTakesGiven", TranscriptionError::audioUnreadable(u"x"_s), PipelineAppState::inactive,
                     PipelineAppState::inactive}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
