#pragma once

#include "processing/ProcessingSnapshot.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <map>
#include <optional>

namespace tessaro {

/// The meetings the processing panel tracks: every meeting whose run has started since the panel was
/// last emptied, with its latest progress.
struct ProcessingPanelSession {
    /// In the order in which their runs started; no id twice.
    QList<QUuid> meetingIDs;
    /// The latest snapshot of each tracked meeting.
    std::map<QUuid, ProcessingSnapshot> snapshots;

    /// Records a coordinator report: none withdraws the meeting; an outcome is kept only for a
    /// tracked meeting; any other stage tracks the meeting. True when a new run of it has started.
    bool apply(const std::optional<ProcessingSnapshot>& snapshot, const QUuid& id);
    /// True when at least one meeting is tracked and every tracked meeting has reached an outcome.
    bool allFinished() const;

    bool operator==(const ProcessingPanelSession&) const = default;
};

/// One card of the panel: a tracked meeting with its title and latest progress.
struct ProcessingPanelEntry {
    QUuid id;
    QString title;
    ProcessingSnapshot snapshot;

    bool operator==(const ProcessingPanelEntry&) const = default;
};

} // namespace tessaro
