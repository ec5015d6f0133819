#include "store/MeetingChapters.h"

#include <limits>

namespace tessaro::MeetingChapters {

std::vector<Chapter<TimelineEntry>> chapters(const Meeting& meeting)
{
    const auto entries = meeting.orderedTimeline();
    std::vector<std::shared_ptr<MeetingMarker>> markers;
    for (const auto& marker : meeting.orderedMarkers()) {
        if (!marker->isAutomatic())
            markers.push_back(marker);
    }

    constexpr double infinity = std::numeric_limits<double>::infinity();
    std::vector<Chapter<TimelineEntry>> result;
    result.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double lower = i == 0 ? -infinity : entries[i]->offsetSeconds;
        const double upper = i + 1 < entries.size() ? entries[i + 1]->offsetSeconds : infinity;
        Chapter<TimelineEntry> chapter{entries[i], {}};
        // A time that is not a number passes neither comparison and lands in no chapter.
        for (const auto& marker : markers) {
            if (marker->offsetSeconds >= lower && marker->offsetSeconds < upper)
                chapter.markers.push_back(marker);
        }
        result.push_back(std::move(chapter));
    }
    return result;
}

} // namespace tessaro::MeetingChapters
