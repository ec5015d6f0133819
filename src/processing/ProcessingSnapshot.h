#pragma once

#include "ai/MinutesProgress.h"
#include "store/MeetingEnums.h"
#include "store/RawValue.h"

#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <vector>

namespace tessaro {

class Meeting;

/// Where one meeting's processing stands. The declaration order is the order of the pipeline
/// and of every display; the last two cases are outcomes, not steps.
enum class ProcessingStage {
    receivingFromWatch,
    transcribing,
    identifyingSpeakers,
    writingMinutes,
    extractingTasks,
    buildingTimeline,
    ready,
    minutesMissing,
};
template <>
struct EnumNames<ProcessingStage> {
    static constexpr auto names = storedNames("receivingFromWatch", "transcribing", "identifyingSpeakers",
                                              "writingMinutes", "extractingTasks", "buildingTimeline", "ready",
                                              "minutesMissing");
};

/// The six steps a run goes through, in order (the outcomes left out).
inline constexpr std::array<ProcessingStage, 6> progressStages{
    ProcessingStage::receivingFromWatch, ProcessingStage::transcribing,    ProcessingStage::identifyingSpeakers,
    ProcessingStage::writingMinutes,     ProcessingStage::extractingTasks, ProcessingStage::buildingTimeline,
};

/// The stage's localised title, e.g. "Transcribing".
QString title(ProcessingStage stage);
/// True for `ready` and `minutesMissing`, the outcomes of a run.
bool isTerminal(ProcessingStage stage);

/// One stage as a display lists it.
struct ProcessingStageRow {
    enum class State { done, current, pending, failed };

    ProcessingStage stage = ProcessingStage::transcribing;
    State state = State::pending;
    /// Progress within the stage, 0 to 1; only the current row carries one.
    std::optional<double> fraction;

    friend bool operator==(const ProcessingStageRow&, const ProcessingStageRow&) = default;
};

/// One meeting's progress as the coordinator publishes it.
struct ProcessingSnapshot {
    ProcessingStage stage = ProcessingStage::transcribing;
    /// Progress within `stage`, 0 to 1, when the stage reports one.
    std::optional<double> fraction;
    /// The user message that goes with a `minutesMissing` outcome.
    std::optional<QString> failureReason;
    /// Progress of the minutes run; no display shows it, but a new report is a change.
    std::optional<MinutesProgress> minutes;

    /// The snapshot a meeting's stored status implies while no run reports: `transcribing`
    /// for `processingTranscription`, `writingMinutes` for `processingAI`, none otherwise.
    static std::optional<ProcessingSnapshot> fromStatus(MeetingStatus status);

    /// The rows a display lists: earlier stages done, this one current (or failed for a
    /// `minutesMissing` outcome at `failedStage`), later ones and the final `ready` row pending.
    /// The watch row is listed when asked for or when the run is at it.
    std::vector<ProcessingStageRow> stageRows(bool alwaysShowsWatchStage,
                                              std::optional<ProcessingStage> failedStage = std::nullopt) const;
    /// The run's progress over all six steps, 0 to 1; outcomes give 1.
    double overallFraction() const;

    friend bool operator==(const ProcessingSnapshot&, const ProcessingSnapshot&) = default;
};

/// The rows of a failed meeting from its stored failure: the stage its error detail names is
/// failed. Empty when the meeting has not failed or its detail names no stage.
std::vector<ProcessingStageRow> failedStageRows(const Meeting& meeting, bool alwaysShowsWatchStage);

/// The look of the processing stages view.
enum class ProcessingVisualStyle { classic, cristal };
template <>
struct EnumNames<ProcessingVisualStyle> {
    static constexpr auto names = storedNames("classic", "cristal");
};

/// The pair a meeting screen watches to announce finished minutes.
struct ObservedProcessing {
    QUuid meetingID;
    MeetingStatus status = MeetingStatus::scheduled;

    friend bool operator==(const ObservedProcessing&, const ObservedProcessing&) = default;
};

/// True when the change from `before` to `after` is the same meeting's processing reaching
/// `ready`, which a screen announces as "Minutes ready".
bool announcesProcessingCompletion(const ObservedProcessing& before, const ObservedProcessing& after);

} // namespace tessaro
