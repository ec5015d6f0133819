#include "ai/internal/CloudBackendPlan.h"

#include "ai/internal/AILogging.h"
#include "ai/internal/DeliverableRun.h"

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

using RunResult = std::expected<GeneratedDeliverables, ModelRequestError>;

const QString classificationPart = u"recordingKind"_s;
const QString cloudPartPrefix = u"privateCloudCompute."_s;

/// The computer already failed to classify this recording while the remote run went on.
bool deviceFailedClassification(const GeneratedDeliverables& cloud)
{
    return std::ranges::any_of(cloud.failures, [](const DeliverableFailure& failure) {
        return !failure.recovered && failure.part == classificationPart
            && failure.model == AIProcessingModel::onDevice;
    });
}

bool classificationFailedUnrecovered(const GeneratedDeliverables& deliverables)
{
    return std::ranges::any_of(deliverables.failures, [](const DeliverableFailure& failure) {
        return !failure.recovered && failure.part == classificationPart;
    });
}

/// The remote failures as the merged result keeps them: recovered, the remote ones marked, and
/// only the first time the remote backend stopped answering.
std::vector<DeliverableFailure> carriedCloudFailures(const std::vector<DeliverableFailure>& failures)
{
    std::vector<DeliverableFailure> carried;
    bool keptSilence = false;
    for (DeliverableFailure failure : failures) {
        const bool onDevice = failure.model == AIProcessingModel::onDevice;
        if (!onDevice && failure.error.errorCase == AIProcessingError::Case::cloudUnavailable) {
            if (keptSilence)
                continue;
            keptSilence = true;
        }
        failure.recovered = true;
        if (!onDevice && !failure.part.startsWith(cloudPartPrefix)) {
            failure.part.prepend(cloudPartPrefix);
            failure.model = AIProcessingModel::privateCloudCompute;
        }
        carried.push_back(std::move(failure));
    }
    return carried;
}

} // namespace

GeneratedDeliverables mergedCloudCompletion(const GeneratedDeliverables& cloud, GeneratedDeliverables device)
{
    QSet<QString> cloudParts;
    if (!classificationFailedUnrecovered(cloud))
        cloudParts = cloud.completedParts - QSet<QString>{classificationPart};
    const QSet<QString> deviceParts = device.completedParts - cloud.completedParts - QSet<QString>{classificationPart};

    if (cloudParts.isEmpty())
        device.model = AIProcessingModel::onDevice;
    else if (!deviceParts.isEmpty() || cloud.model == AIProcessingModel::mixed)
        device.model = AIProcessingModel::mixed;
    else
        device.model = AIProcessingModel::privateCloudCompute;

    std::vector<DeliverableFailure> failures = carriedCloudFailures(cloud.failures);
    for (DeliverableFailure failure : device.failures) {
        failure.model = AIProcessingModel::onDevice;
        failures.push_back(std::move(failure));
    }
    device.failures = std::move(failures);
    return device;
}

QCoro::Task<RunResult> completeOnDevice(FoundationModelsAIService& service, GeneratedDeliverables cloud,
                                        FoundationModelsAIService::Request request,
                                        FoundationModelsAIService::Prepared prepared, DeliverableRunContext context)
{
    if (deviceFailedClassification(cloud)) {
        qCCritical(lcAI, "Ni Private Cloud Compute ni el dispositivo pudieron clasificar la grabación; la minuta queda "
                         "pendiente.");
        co_return cloud;
    }

    RunResult device = std::unexpected(ModelRequestError(RequestCancelled{}));
    if (auto unavailable = service.configuration().availabilityError(false)) {
        device = std::unexpected(ModelRequestError(std::move(*unavailable)));
    } else {
        // Only while the computer completes the run: the application going to the background
        // then ends its requests, and what is missing waits for the foreground.
        context.allowsCloudFallback = true;
        // Started, then awaited: GCC 12 destroys the temporaries of a co_await's arguments twice.
        auto deviceRun = runOnDevice(service, std::move(request), std::move(prepared), context, cloud);
        device = co_await deviceRun;
    }
    if (device)
        co_return mergedCloudCompletion(cloud, std::move(*device));

    const ModelRequestError& error = device.error();
    if (std::holds_alternative<RequestCancelled>(error) || context.stop.stop_requested())
        co_return std::unexpected(ModelRequestError(RequestCancelled{}));
    if (std::holds_alternative<MovedToBackground>(error)) {
        qCInfo(lcAI, "La app pasó a segundo plano mientras el dispositivo completaba lo que faltó de Private Cloud "
                     "Compute; queda pendiente para primer plano, sin más pedidos al modelo del dispositivo.");
        co_return cloud;
    }
    if (!cloud.summary.hasText())
        co_return std::unexpected(error);
    qCCritical(lcAI, "El dispositivo no pudo completar lo que faltó de Private Cloud Compute; queda la minuta de la "
                     "nube: %s",
               qUtf8Printable(processingError(error)->errorDescription()));
    co_return cloud;
}

} // namespace tessaro
