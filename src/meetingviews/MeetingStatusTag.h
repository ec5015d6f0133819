#pragma once

#include "store/MeetingEnums.h"

#include <QString>

#include <optional>

namespace tessaro {

/// The short label of where a meeting stands, as the meeting card and the detail screen show it.
struct MeetingStatusTag {
    QString text;        ///< translated label ("Transcribing")
    QString systemImage; ///< symbol name ("clock")
    QString token;       ///< design-system colour token of the label ("warning")

    /// The tag of a status; none for a scheduled meeting and for a ready one whose minutes exist.
    static std::optional<MeetingStatusTag> of(MeetingStatus status, bool isMinutesPending);

    bool operator==(const MeetingStatusTag&) const = default;
};

} // namespace tessaro
