#pragma once

#include "store/Meeting.h"

#include <memory>
#include <vector>

namespace tessaro::MeetingChapters {

/// One timeline entry of a meeting with the marked moments from its time up to the next entry's.
template <class Entry>
struct Chapter {
    std::shared_ptr<Entry> entry;
    std::vector<std::shared_ptr<MeetingMarker>> markers; ///< ascending by time
};

/// The meeting's timeline entries by time, one chapter each. Moments before the first entry go to
/// the first chapter, moments at or after the last entry to the last; a moment exactly at an
/// entry's time belongs to that entry. Automatic moments are left out; without entries there are
/// no chapters. Derived afresh on every call; main thread.
std::vector<Chapter<TimelineEntry>> chapters(const Meeting& meeting);

} // namespace tessaro::MeetingChapters
