#pragma once

#include "store/Meeting.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace tessaro {

/// What a reader of a meeting should act on or remember, gathered afresh from the meeting each
/// time a screen asks (nothing is stored or cached). The lists of records share the store's live
/// records. Main thread, like the records.
struct MeetingKeyPoints {
    std::vector<std::shared_ptr<Decision>> decisions;       ///< every decision, in stored order
    std::vector<std::shared_ptr<ActionItem>> pendingTasks;  ///< tasks not yet done, in stored order
    QStringList openQuestions;
    QStringList keyIdeas;
    QStringList toApply;
    QStringList resources;
    /// Moments somebody marked, and automatic moments of the raw kind "important", by time.
    std::vector<std::shared_ptr<MeetingMarker>> markedMoments;

    explicit MeetingKeyPoints(const Meeting& meeting);

    /// True when all seven lists are empty.
    bool isEmpty() const;

    /// Whether the meeting offers its key points at all: it has summary content and is not
    /// being transcribed or summarised.
    static bool isAvailable(const Meeting& meeting);
};

} // namespace tessaro
