#pragma once

#include "store/MeetingEnums.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace tessaro {

/// What a list of meetings shows of each one, read without loading the meeting itself: a plain
/// value that cannot be changed or saved. Open the meeting (`PersistenceStore::meeting`) to
/// read or change anything else.
struct MeetingListItem {
    QUuid id;
    QString title;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    MeetingMode mode = MeetingMode::inPerson;
    MeetingStatus status = MeetingStatus::scheduled;

    /// Seconds from `startedAt` to `endedAt`, as `Meeting::duration()` counts them.
    std::optional<double> duration() const;

    bool operator==(const MeetingListItem&) const = default;
};

} // namespace tessaro
