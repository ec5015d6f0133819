#pragma once

#include "ai/DeliverableRecords.h"
#include "ai/MarkerHint.h"
#include "store/Meeting.h"
#include "store/TranscriptSegment.h"

#include <functional>
#include <optional>
#include <vector>

// What a successful AI run writes on its meeting: the summary, the minutes with their topics, the
// tasks, decisions, insights, follow-ups, key quotes, timeline, the automatic title and the
// explanations of the marked moments, each checked against the transcript first. Records the user
// edited are kept unless the run was asked to overwrite them; tasks and follow-ups keep their
// reminder and calendar links. Nothing is saved here and nothing fails. Main thread only.

namespace tessaro::DeliverableStorage {

/// Told when the storing reaches the tasks and then the timeline, so the progress can show it.
struct StorageProgress {
    std::function<void()> extractingTasks;
    std::function<void()> buildingTimeline;
};

/// Everything of the run on the meeting, in order: summary, minutes, tasks, decisions, then the
/// insights and timeline, then the marked-moment explanations. `segments` is the run's
/// transcript, `explainableHints` the user's important and decision moments, `duration` the
/// meeting's length in seconds when known, `minutesLanguage` the language of the minutes.
void storeDeliverables(const GeneratedDeliverables& deliverables, Meeting& meeting,
                       const std::vector<TranscriptSegmentDTO>& segments,
                       const std::vector<MarkerHint>& explainableHints, std::optional<double> duration,
                       const std::optional<QString>& minutesLanguage, bool overwrite,
                       const StorageProgress& progress);

/// The insights, follow-ups (at most 10), key quotes, timeline and automatic title.
void storeInsightsAndTimeline(const GeneratedDeliverables& deliverables, Meeting& meeting,
                              const std::vector<TranscriptSegmentDTO>& segments, std::optional<double> duration,
                              bool overwrite, const StorageProgress& progress);

/// A new task, not attached, not done, with the first date of its due-date text.
std::shared_ptr<ActionItem> makeActionItem(const ActionItemDTO& dto);

/// A new follow-up at `position`, not attached, its text trimmed and the first date of its date text.
std::shared_ptr<FollowUp> makeFollowUp(qint64 position, const FollowUpDTO& dto);

/// Copies each explanation onto the user's markers (never the automatic ones) whose whole second
/// equals the whole second of one of its offsets; the first matching moment wins.
void applyMarkedMomentExplanations(const std::vector<MarkedMomentExplanationDTO>& moments, Meeting& meeting);

} // namespace tessaro::DeliverableStorage
