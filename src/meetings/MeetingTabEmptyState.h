#pragma once

#include "meetings/MeetingDetailTab.h"

#include <QString>

#include <optional>

namespace tessaro {

class Meeting;

/// What a section of the detail screen says while it has nothing to show: when and how its content
/// will appear.
struct MeetingTabEmptyState {
    QString symbol;
    QString title;
    QString message;

    bool operator==(const MeetingTabEmptyState&) const = default;
};

/// The empty state of `tab` for the meeting; none when the tab has something to show. The summary
/// and minutes count as shown once their record exists, whatever it holds; the interview and key
/// points always show their panes.
std::optional<MeetingTabEmptyState> meetingTabEmptyState(const Meeting& meeting, MeetingDetailTab tab);

} // namespace tessaro
