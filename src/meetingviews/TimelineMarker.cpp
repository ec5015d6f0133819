#include "meetingviews/TimelineMarker.h"

namespace tessaro {

QVariantList timelineMarkerValues(const std::vector<TimelineMarker>& markers)
{
    QVariantList values;
    values.reserve(qsizetype(markers.size()));
    for (const TimelineMarker& marker : markers)
        values.append(QVariant::fromValue(marker));
    return values;
}

} // namespace tessaro
