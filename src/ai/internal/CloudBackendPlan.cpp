#include "ai/internal/CloudBackendPlan.h"

#include "ai/WeightedLength.h"
#include "ai/internal/AILogging.h"
#include "ai/internal/DeliverableRun.h"
#include "ai/internal/DeliverableStages.h"
#include "transcription/TranscriptSegments.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

using RunResult = std::expected<GeneratedDeliverables, ModelRequestError>;

const QString cloudPart = u"privateCloudCompute"_s;
const QString cloudPartPrefix = u"privateCloudCompute."_s;

bool isCancellation(const ModelRequestError& error, const DeliverableRunContext& context)
{
    return std::holds_alternative<RequestCancelled>(error) || context.stop.stop_requested();
}

/// The error as an `AIProcessingError`: the move to the background, the only other error a run
/// ends with besides a cancellation, reads as the remote backend being unavailable.
AIProcessingError asProcessingError(const ModelRequestError& error)
{
    if (const AIProcessingError* processing = processingError(error))
        return *processing;
    return AIProcessingError::cloudUnavailable(
        QCoreApplication::translate("AIProcessingError", "The application went to the background."));
}

DeliverableFailure cloudFailure(AIProcessingError error)
{
    return DeliverableFailure{cloudPart, std::move(error), true, AIProcessingModel::privateCloudCompute};
}

/// The run's transcript as the passes would send it: timed lines, or the plain transcript without
/// segments.
QString planText(const FoundationModelsAIService::Request& request)
{
    return request.segments.empty() ? request.transcript : labeledTranscript(request.segments);
}

bool isBackground(const FoundationModelsAIService& service)
{
    return service.retryPolicy().appState() == PipelineAppState::background;
}

bool isCloudUnavailable(const DeliverableFailure& failure)
{
    return failure.error.errorCase == AIProcessingError::Case::cloudUnavailable;
}

/// Why a remote run that wrote no summary in the background gave nothing: the first time the
/// remote backend stopped answering, then every other failure marked as the remote run's.
std::vector<DeliverableFailure> failuresOfSummarylessRun(const std::vector<DeliverableFailure>& failures)
{
    std::vector<DeliverableFailure> result;
    if (const auto silent = std::ranges::find_if(failures, isCloudUnavailable); silent != failures.end())
        result.push_back(cloudFailure(silent->error));
    for (const DeliverableFailure& failure : failures) {
        if (isCloudUnavailable(failure))
            continue;
        const bool marked = failure.part.startsWith(cloudPartPrefix);
        result.push_back(DeliverableFailure{
            marked ? failure.part : cloudPartPrefix + failure.part, failure.error, true,
            marked ? AIProcessingModel::privateCloudCompute
                   : failure.model.value_or(AIProcessingModel::privateCloudCompute)});
    }
    return result;
}

bool hasUnrecoveredFailure(const GeneratedDeliverables& deliverables)
{
    return std::ranges::any_of(deliverables.failures, [](const DeliverableFailure& failure) { return !failure.recovered; });
}

/// `failures` in front of the result's own.
RunResult withFailuresFirst(RunResult result, const std::vector<DeliverableFailure>& failures)
{
    if (result)
        result->failures.insert(result->failures.begin(), failures.begin(), failures.end());
    return result;
}

DeliverableRunContext withCloudFallback(DeliverableRunContext context, bool allowsCloudFallback)
{
    context.allowsCloudFallback = allowsCloudFallback;
    return context;
}

/// A remote run that did not finish: the computer runs the meeting from the start, unless the
/// application is in the background, where it waits for the foreground.
QCoro::Task<RunResult> runOnDeviceAfterCloud(FoundationModelsAIService& service,
                                             const FoundationModelsAIService::Request& request,
                                             const FoundationModelsAIService::Prepared& prepared,
                                             const DeliverableRunContext& context,
                                             const std::vector<DeliverableFailure>& cloudFailures,
                                             bool checkDeviceAvailability)
{
    if (auto waits = cloudFailureInBackground(service, cloudFailures))
        co_return std::unexpected(ModelRequestError(std::move(*waits)));
    if (checkDeviceAvailability) {
        if (auto unavailable = service.configuration().availabilityError(false))
            co_return std::unexpected(ModelRequestError(std::move(*unavailable)));
    }
    auto deviceRun = runOnDevice(service, request, prepared, withCloudFallback(context, false));
    auto result = co_await deviceRun;
    co_return withFailuresFirst(std::move(result), cloudFailures);
}

} // namespace

// The runs below are started as named tasks and then awaited: GCC 12 destroys the temporaries of
// an argument list inside a co_await expression twice.

int cloudCharacterBudget(int contextTokens)
{
    return std::max(contextTokens - 8000, 0) * 7 / 2;
}

std::optional<CloudPlan> cloudPlan(const FoundationModelsAIService& service,
                                   const FoundationModelsAIService::Request& request, int blocksCharacters, bool force,
                                   std::optional<DeliverableFailure>& failure)
{
    const DeliverableGenerator* generator = service.cloudGenerator();
    if (!generator || !service.configuration().cloudPermission())
        return std::nullopt;
    const qsizetype length = weightedLength(planText(request));
    if (!force && FoundationModelsAIService::maxPromptCharacters - blocksCharacters >= length)
        return std::nullopt;
    if (auto unavailable = service.configuration().availabilityError(true)) {
        qCInfo(lcAI, "Private Cloud Compute no disponible; se procesa en el dispositivo: %s",
               qUtf8Printable(unavailable->errorDescription()));
        failure = cloudFailure(std::move(*unavailable));
        return std::nullopt;
    }
    FoundationModelsAIService::Prepared prepared = FoundationModelsAIService::instructions(request, false);
    const int available = cloudCharacterBudget(cloudContextTokens) - prepared.blocksCharacters;
    if (available < length) {
        qCInfo(lcAI, "La transcripción (%lld caracteres) no entra en el contexto de Private Cloud Compute (%d); "
                     "se procesa en el dispositivo.",
               static_cast<long long>(length), available);
        return std::nullopt;
    }
    return CloudPlan{generator, std::move(prepared), available};
}

QCoro::Task<std::expected<CloudOutcome, ModelRequestError>>
runOnCloud(FoundationModelsAIService& service, CloudPlan plan, FoundationModelsAIService::Request request,
           FoundationModelsAIService::Prepared devicePrepared, DeliverableRunContext context)
{
    const auto failed = [&context](const ModelRequestError& error) -> std::expected<CloudOutcome, ModelRequestError> {
        if (isCancellation(error, context))
            return std::unexpected(ModelRequestError(RequestCancelled{}));
        const AIProcessingError processing = asProcessingError(error);
        qCCritical(lcAI, "Private Cloud Compute falló: %s", qUtf8Printable(processing.errorDescription()));
        return CloudOutcome{std::nullopt, {cloudFailure(processing)}};
    };

    reportModel(context.checkpoint, AIProcessingModel::privateCloudCompute);
    auto cloudRun = runDeliverables(service, request, plan.prepared, *plan.generator, plan.budget,
                                    AIProcessingModel::privateCloudCompute, std::nullopt,
                                    withCloudFallback(context, false));
    auto run = co_await cloudRun;
    if (!run)
        co_return failed(run.error());

    const bool hasSummary = run->summary.hasText();
    if (hasSummary && !hasUnrecoveredFailure(*run))
        co_return CloudOutcome{std::move(*run), {}};
    const bool background = isBackground(service);
    if (background && hasSummary) {
        qCCritical(lcAI, "Private Cloud Compute dejó pasadas sin generar con la app en segundo plano; quedan pendientes.");
        co_return CloudOutcome{std::move(*run), {}};
    }
    if (background) {
        qCCritical(lcAI, "Private Cloud Compute no generó el resumen.");
        co_return CloudOutcome{std::nullopt, failuresOfSummarylessRun(run->failures)};
    }
    qCCritical(lcAI, "Private Cloud Compute dejó pasadas sin generar%s; se completan en el dispositivo.",
               hasSummary ? "" : ", el resumen entre ellas");
    auto completion = completeOnDevice(service, std::move(*run), std::move(request), std::move(devicePrepared), context);
    auto completed = co_await completion;
    if (!completed)
        co_return failed(completed.error());
    co_return CloudOutcome{std::move(*completed), {}};
}

std::optional<AIProcessingError> cloudFailureInBackground(const FoundationModelsAIService& service,
                                                          const std::vector<DeliverableFailure>& failures)
{
    if (!isBackground(service))
        return std::nullopt;
    QStringList listed;
    for (const DeliverableFailure& failure : failures)
        listed << failure.part + u": "_s + failure.error.diagnosticCode();
    qCCritical(lcAI,
               "Private Cloud Compute no sacó la minuta con la app en segundo plano (%s); queda pendiente para primer "
               "plano, sin usar el modelo del dispositivo.",
               qUtf8Printable(listed.join(u", "_s)));
    return AIProcessingError::temporarilyUnavailable(u"privateCloudComputeFailedInBackground"_s, std::nullopt,
                                                     PipelineAppState::background);
}

namespace {

/// The run on the remote plan; when it gives no deliverables, the run on the computer after it.
QCoro::Task<RunResult> runPlanOnCloud(FoundationModelsAIService& service, CloudPlan plan,
                                      FoundationModelsAIService::Request request,
                                      FoundationModelsAIService::Prepared prepared, DeliverableRunContext context,
                                      bool checkDeviceAvailability)
{
    auto cloudRun = runOnCloud(service, std::move(plan), request, prepared, context);
    auto outcome = co_await cloudRun;
    if (!outcome)
        co_return std::unexpected(std::move(outcome.error()));
    if (outcome->finished)
        co_return std::move(*outcome->finished);
    auto deviceRun = runOnDeviceAfterCloud(service, request, prepared, context, outcome->failures,
                                           checkDeviceAvailability);
    auto result = co_await deviceRun;
    co_return result;
}

} // namespace

QCoro::Task<RunResult> runWithBackendPlan(FoundationModelsAIService& service, FoundationModelsAIService::Request request,
                                          FoundationModelsAIService::Prepared prepared, DeliverableRunContext context)
{
    std::optional<DeliverableFailure> slot;
    const bool startsInBackground = isBackground(service);
    if (auto plan = cloudPlan(service, request, prepared.blocksCharacters, startsInBackground, slot)) {
        auto cloudRun = runPlanOnCloud(service, std::move(*plan), request, prepared, context, true);
        auto result = co_await cloudRun;
        co_return result;
    }
    std::vector<DeliverableFailure> planFailures;
    if (slot)
        planFailures.push_back(*slot);

    if (auto unavailable = service.configuration().availabilityError(false))
        co_return std::unexpected(ModelRequestError(std::move(*unavailable)));
    // The remote backend may take the run over if the application goes to the background.
    const bool handOver = service.cloudGenerator() && service.configuration().cloudPermission();
    auto deviceRun = runOnDevice(service, request, prepared, withCloudFallback(context, handOver));
    auto result = co_await deviceRun;
    if (result || !std::holds_alternative<MovedToBackground>(result.error()))
        co_return withFailuresFirst(std::move(result), planFailures);

    if (auto plan = cloudPlan(service, request, prepared.blocksCharacters, true, slot)) {
        qCInfo(lcAI, "La app pasó a segundo plano: la minuta sigue en Private Cloud Compute.");
        auto cloudRun = runPlanOnCloud(service, std::move(*plan), request, prepared, context, false);
        auto result = co_await cloudRun;
        co_return result;
    }
    if (planFailures.empty() && slot)
        planFailures.push_back(*slot);
    auto secondDeviceRun = runOnDevice(service, request, prepared, withCloudFallback(context, false));
    auto again = co_await secondDeviceRun;
    co_return withFailuresFirst(std::move(again), planFailures);
}

} // namespace tessaro
