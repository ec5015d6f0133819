#include "store/MeetingListItem.h"

namespace tessaro {

std::optional<double> MeetingListItem::duration() const
{
    if (!endedAt)
        return std::nullopt;
    return double(startedAt.msecsTo(*endedAt)) / 1000.0;
}

} // namespace tessaro
