#include "processing/ProcessingCoordinator.h"
#include "processing/internal/PipelineContext.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>

// Progress reports come from the engines' threads, many times a second; each becomes one short
// task on the GUI thread, where the coordinator's state lives. Reports of a run that has ended
// (or of an earlier run of the same meeting) change nothing.

namespace tessaro {

namespace {

/// Runs `apply` on the GUI thread unless the coordinator is gone by then.
template <class Apply>
void onGuiThread(const QPointer<ProcessingCoordinator>& coordinator, Apply apply)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [coordinator, apply = std::move(apply)] {
        if (coordinator)
            apply(*coordinator);
    }, Qt::QueuedConnection);
}

} // namespace

ProcessingCoordinator::Progress* ProcessingCoordinator::progressOfRunIn(const QUuid& meetingID, quint64 run,
                                                                        MeetingStatus stage)
{
    const auto current = m_progress.find(meetingID);
    if (!isCurrentRun(meetingID, run) || current == m_progress.end() || current->second.stage != stage)
        return nullptr;
    return &current->second;
}

TranscriptionService::Progress ProcessingCoordinator::transcriptionProgressReporter(const PipelineContext& context,
                                                                                   int trackIndex, int trackCount)
{
    return [self = QPointer(this), id = context.meetingID, run = context.run, trackIndex, trackCount](double fraction) {
        onGuiThread(self, [=](ProcessingCoordinator& coordinator) {
            coordinator.applyTranscriptionProgress(id, run, trackIndex, trackCount, fraction);
        });
    };
}

std::function<void(const MinutesProgress&)> ProcessingCoordinator::aiProgressReporter(const PipelineContext& context)
{
    return [self = QPointer(this), id = context.meetingID, run = context.run](const MinutesProgress& progress) {
        onGuiThread(self, [=](ProcessingCoordinator& coordinator) { coordinator.applyAIProgress(id, run, progress); });
    };
}

std::function<void(const AIRunSteps&)> ProcessingCoordinator::aiStepReporter(const PipelineContext& context)
{
    return [self = QPointer(this), id = context.meetingID, run = context.run](const AIRunSteps& steps) {
        onGuiThread(self, [=](ProcessingCoordinator& coordinator) { coordinator.applyAIStep(id, run, steps); });
    };
}

std::function<void(AIProcessingModel)> ProcessingCoordinator::aiModelReporter(const PipelineContext& context)
{
    return [self = QPointer(this), id = context.meetingID, run = context.run](AIProcessingModel model) {
        onGuiThread(self, [=](ProcessingCoordinator& coordinator) { coordinator.applyAIModel(id, run, model); });
    };
}

void ProcessingCoordinator::applyTranscriptionProgress(const QUuid& meetingID, quint64 run, int trackIndex,
                                                       int trackCount, double fraction)
{
    // A report that arrives once the run has moved on to the AI stage must not put the progress
    // back to transcription: the AI stage's reports would then all be ignored.
    Progress* current = progressOfRunIn(meetingID, run, MeetingStatus::processingTranscription);
    if (!current)
        return;
    if (current->fraction != fraction) {
        current->fraction = fraction;
        Q_EMIT progressChanged(meetingID);
    }
    const double overall = (trackIndex + fraction) / std::max(trackCount, 1);
    const auto shown = m_snapshots.find(meetingID);
    if (shown == m_snapshots.end() || shown->second.stage != ProcessingStage::transcribing)
        return;
    const bool rises = shown->second.fraction ? *shown->second.fraction < overall : overall > 0;
    if (rises)
        publishSnapshot(ProcessingSnapshot{ProcessingStage::transcribing, std::clamp(overall, 0.0, 1.0), std::nullopt,
                                           std::nullopt},
                        meetingID);
}

void ProcessingCoordinator::applyAIProgress(const QUuid& meetingID, quint64 run, const MinutesProgress& progress)
{
    Progress* current = progressOfRunIn(meetingID, run, MeetingStatus::processingAI);
    if (!current || progress.fraction <= current->fraction)
        return;
    current->fraction = progress.fraction;
    Q_EMIT progressChanged(meetingID);
    const auto shown = m_snapshots.find(meetingID);
    if (shown != m_snapshots.end() && shown->second.stage == ProcessingStage::writingMinutes)
        publishSnapshot(ProcessingSnapshot{ProcessingStage::writingMinutes, std::nullopt, std::nullopt, progress},
                        meetingID);
}

void ProcessingCoordinator::applyAIStep(const QUuid& meetingID, quint64 run, const AIRunSteps& steps)
{
    if (!progressOfRunIn(meetingID, run, MeetingStatus::processingAI))
        return;
    const auto known = m_aiSteps.find(meetingID);
    if (known != m_aiSteps.end() ? steps.completed < known->second.completed : steps.completed < 0)
        return;
    m_aiSteps.insert_or_assign(meetingID, steps);
    Q_EMIT aiStepsChanged(meetingID);
}

void ProcessingCoordinator::applyAIModel(const QUuid& meetingID, quint64 run, AIProcessingModel model)
{
    if (!progressOfRunIn(meetingID, run, MeetingStatus::processingAI))
        return;
    m_aiModels.insert_or_assign(meetingID, model);
    Q_EMIT aiModelChanged(meetingID);
}

} // namespace tessaro
