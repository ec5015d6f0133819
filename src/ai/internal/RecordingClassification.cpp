#include "ai/internal/RecordingClassification.h"

#include "ai/AIPrompts.h"
#include "ai/RecordingClassificationPrompt.h"
#include "ai/internal/AILogging.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/ResumablePass.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString recordingKindPart = u"recordingKind"_s;
const QString cloudPartPrefix = u"privateCloudCompute."_s;

/// The classification is the first counted step of every run.
constexpr int classificationStep = 1;

RecordingKind recordingKindOf(GenRecordingKind kind)
{
    switch (kind) {
    case GenRecordingKind::workMeeting:
        return RecordingKind::workMeeting;
    case GenRecordingKind::talk:
        return RecordingKind::talk;
    case GenRecordingKind::interview:
        return RecordingKind::interview;
    case GenRecordingKind::lecture:
        return RecordingKind::lecture;
    case GenRecordingKind::oneOnOne:
        return RecordingKind::oneOnOne;
    }
    return RecordingKind::workMeeting;
}

void countClassificationStep(DeliverableRunState& run)
{
    run.stepsDone = classificationStep;
    run.reportSteps();
}

PassOperation<RecordingKind> classification(const DeliverableGenerator& generator, QString prompt,
                                            QString instructions, std::stop_token stop)
{
    return [&generator, prompt, instructions, stop] {
        return requestRecordingKind(prompt, instructions, generator, stop);
    };
}

/// A failure of the device's model is no reason to leave the recording unclassified: its kind
/// falls back to a work meeting and the failure stays in the result only to explain it.
void settleDeviceFailures(DeliverableRunState& run)
{
    for (auto it = run.failures.begin() + std::ptrdiff_t(run.passesStart); it != run.failures.end(); ++it) {
        if (it->error.errorCase != AIProcessingError::Case::cloudUnavailable)
            it->recovered = true;
    }
}

/// Asks the computer's model for the kind that "Cloud AI" could not give, when the application
/// is in the foreground and the model is available; otherwise the classification stays pending.
QCoro::Task<std::expected<void, ModelRequestError>> classifyOnDevice(DeliverableRunState& run, QString prompt,
                                                                     QString instructions)
{
    if (run.service.retryPolicy().appState() == PipelineAppState::background) {
        qCCritical(lcAI, "Private Cloud Compute no pudo clasificar la grabación con la app en segundo plano; queda "
                         "pendiente para primer plano.");
        co_return {};
    }
    const auto& availabilityError = run.service.configuration().availabilityError;
    if (availabilityError && availabilityError(false)) {
        qCCritical(lcAI, "Private Cloud Compute no pudo clasificar la grabación y el modelo del dispositivo no está "
                         "disponible; la minuta queda pendiente.");
        co_return {};
    }
    for (auto it = run.failures.begin() + std::ptrdiff_t(run.passesStart); it != run.failures.end(); ++it) {
        it->part = cloudPartPrefix + it->part;
        it->recovered = true;
        it->model = AIProcessingModel::privateCloudCompute;
    }
    const std::size_t mark = run.failures.size();
    PassOperation<RecordingKind> operation =
        classification(run.service.generator(), prompt, instructions, run.context.stop);
    auto kind = co_await runPass<RecordingKind>(run.service.runner(), recordingKindPart, RecordingKind::workMeeting,
                                                AIProcessingModel::onDevice, run.failures, std::move(operation),
                                                run.requestScope());
    for (auto it = run.failures.begin() + std::ptrdiff_t(mark); it != run.failures.end(); ++it)
        it->model = AIProcessingModel::onDevice;
    if (!kind)
        co_return std::unexpected(std::move(kind.error()));
    if (!run.hasUnrecoveredFailureSince(mark))
        run.completedParts.insert(recordingKindPart);
    run.deliverables.recordingKind = *kind;
    co_return {};
}

bool hasUnrecoveredClassificationFailure(const DeliverableRunState& run)
{
    return std::any_of(run.failures.begin() + std::ptrdiff_t(run.passesStart), run.failures.end(),
                       [](const DeliverableFailure& failure) {
                           return failure.part == recordingKindPart && !failure.recovered;
                       });
}

} // namespace

QCoro::Task<std::expected<RecordingKind, ModelRequestError>>
requestRecordingKind(QString prompt, QString instructions, const DeliverableGenerator& generator, std::stop_token stop)
{
    auto answer = co_await generator.classifyRecording(std::move(prompt), std::move(instructions), std::move(stop));
    if (!answer)
        co_return std::unexpected(std::move(answer.error()));
    co_return recordingKindOf(answer->kind);
}

StageResult recordingKindStage(DeliverableRunState& run)
{
    if (run.keepsPart(recordingKindPart)) {
        run.deliverables.recordingKind = run.keptBase->recordingKind;
        countClassificationStep(run);
        run.classificationFailed = false;
        co_return {};
    }

    const auto& request = run.request;
    const QString prompt = AIPrompts::recordingKindPrompt(AIPrompts::classificationSample(request.transcript),
                                                          run.duration, run.speakerCount);
    const QString instructions = AIPrompts::classificationInstructions(request.context);
    PassOperation<RecordingKind> operation = classification(run.generator, prompt, instructions, run.context.stop);
    auto kind = co_await resumablePassUncounted<RecordingKind>(run, recordingKindPart, RecordingKind::workMeeting,
                                                               std::move(operation));
    countClassificationStep(run);
    if (!kind)
        co_return std::unexpected(std::move(kind.error()));
    run.deliverables.recordingKind = *kind;

    if (run.model != AIProcessingModel::privateCloudCompute) {
        settleDeviceFailures(run);
    } else if (!run.cutError && run.hasUnrecoveredFailureSince(run.passesStart)) {
        if (auto onDevice = co_await classifyOnDevice(run, prompt, instructions); !onDevice)
            co_return onDevice;
    }
    run.classificationFailed = hasUnrecoveredClassificationFailure(run);
    co_return {};
}

} // namespace tessaro
