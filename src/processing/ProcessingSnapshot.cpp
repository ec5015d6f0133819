#include "processing/ProcessingSnapshot.h"

#include "processing/PipelineErrorDetail.h"
#include "store/Meeting.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessaro {

namespace {

/// A step's place counted from 1; the outcomes come after every step.
int position(ProcessingStage stage)
{
    const auto found = std::ranges::find(progressStages, stage);
    if (found == progressStages.end())
        return int(progressStages.size()) + 1;
    return int(found - progressStages.begin()) + 1;
}

bool isProgressStage(ProcessingStage stage)
{
    return std::ranges::find(progressStages, stage) != progressStages.end();
}

ProcessingStage failedStage(PipelineErrorStage stage)
{
    switch (stage) {
    case PipelineErrorStage::watch:
        return ProcessingStage::receivingFromWatch;
    case PipelineErrorStage::transcription:
        return ProcessingStage::transcribing;
    case PipelineErrorStage::speakers:
        return ProcessingStage::identifyingSpeakers;
    case PipelineErrorStage::ai:
        return ProcessingStage::writingMinutes;
    }
    return ProcessingStage::writingMinutes;
}

bool isProcessing(MeetingStatus status)
{
    return status == MeetingStatus::processingTranscription || status == MeetingStatus::processingAI;
}

} // namespace

QString title(ProcessingStage stage)
{
    switch (stage) {
    case ProcessingStage::receivingFromWatch:
        return QCoreApplication::translate("ProcessingStage", "Receiving from Apple Watch");
    case ProcessingStage::transcribing:
        return QCoreApplication::translate("ProcessingStage", "Transcribing");
    case ProcessingStage::identifyingSpeakers:
        return QCoreApplication::translate("ProcessingStage", "Identifying speakers");
    case ProcessingStage::writingMinutes:
        return QCoreApplication::translate("ProcessingStage", "Writing summary and minutes");
    case ProcessingStage::extractingTasks:
        return QCoreApplication::translate("ProcessingStage", "Extracting tasks and decisions");
    case ProcessingStage::buildingTimeline:
        return QCoreApplication::translate("ProcessingStage", "Building the timeline");
    case ProcessingStage::ready:
        return QCoreApplication::translate("ProcessingStage", "Minutes ready");
    case ProcessingStage::minutesMissing:
        return QCoreApplication::translate("ProcessingStage", "Minutes pending");
    }
    return {};
}

bool isTerminal(ProcessingStage stage)
{
    return stage == ProcessingStage::ready || stage == ProcessingStage::minutesMissing;
}

std::optional<ProcessingSnapshot> ProcessingSnapshot::fromStatus(MeetingStatus status)
{
    switch (status) {
    case MeetingStatus::processingTranscription:
        return ProcessingSnapshot{ProcessingStage::transcribing, std::nullopt, std::nullopt, std::nullopt};
    case MeetingStatus::processingAI:
        return ProcessingSnapshot{ProcessingStage::writingMinutes, std::nullopt, std::nullopt, std::nullopt};
    default:
        return std::nullopt;
    }
}

std::vector<ProcessingStageRow> ProcessingSnapshot::stageRows(bool alwaysShowsWatchStage,
                                                              std::optional<ProcessingStage> failedStage) const
{
    ProcessingStage effective = stage;
    if (stage == ProcessingStage::minutesMissing) {
        if (!failedStage || !isProgressStage(*failedStage))
            return {};
        effective = *failedStage;
    }

    std::vector<ProcessingStage> candidates;
    for (const ProcessingStage candidate : progressStages) {
        if (candidate == ProcessingStage::receivingFromWatch && !alwaysShowsWatchStage
            && effective != ProcessingStage::receivingFromWatch)
            continue;
        candidates.push_back(candidate);
    }
    candidates.push_back(ProcessingStage::ready);

    const int current = position(effective);
    std::vector<ProcessingStageRow> rows;
    rows.reserve(candidates.size());
    for (const ProcessingStage candidate : candidates) {
        ProcessingStageRow row{candidate, ProcessingStageRow::State::pending, std::nullopt};
        const int at = position(candidate);
        if (stage == ProcessingStage::ready || at < current)
            row.state = ProcessingStageRow::State::done;
        else if (at == current)
            row.state = stage == ProcessingStage::minutesMissing ? ProcessingStageRow::State::failed
                                                                 : ProcessingStageRow::State::current;
        else
            row.state = ProcessingStageRow::State::pending;
        if (row.state == ProcessingStageRow::State::current)
            row.fraction = fraction;
        rows.push_back(row);
    }
    return rows;
}

double ProcessingSnapshot::overallFraction() const
{
    if (isTerminal(stage))
        return 1;
    const double steps = double(progressStages.size());
    return (position(stage) - 1 + fraction.value_or(0)) / steps;
}

std::vector<ProcessingStageRow> failedStageRows(const Meeting& meeting, bool alwaysShowsWatchStage)
{
    if (meeting.status != MeetingStatus::failed)
        return {};
    const std::optional<PipelineErrorDetail> detail = PipelineErrorDetail::decoded(meeting.errorDetailStorage);
    if (!detail || !detail->stage)
        return {};
    const ProcessingSnapshot missing{ProcessingStage::minutesMissing, std::nullopt, meeting.failureReason, std::nullopt};
    return missing.stageRows(alwaysShowsWatchStage, failedStage(*detail->stage));
}

bool announcesProcessingCompletion(const ObservedProcessing& before, const ObservedProcessing& after)
{
    return before.meetingID == after.meetingID && isProcessing(before.status) && after.status == MeetingStatus::ready;
}

} // namespace tessaro
