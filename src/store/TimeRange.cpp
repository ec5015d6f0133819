#include "store/TimeRange.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tessaro {

QList<TimeRange> TimeRange::merge(QList<TimeRange> ranges, double gap)
{
    ranges.removeIf([](const TimeRange& r) { return !(r.end > r.start); });
    std::stable_sort(ranges.begin(), ranges.end(), [](const TimeRange& a, const TimeRange& b) { return a.start < b.start; });
    QList<TimeRange> merged;
    for (const TimeRange& range : std::as_const(ranges)) {
        if (!merged.isEmpty()) {
            TimeRange& last = merged.last();
            if (last.end >= range.start || gap > range.start - last.end) {
                last.end = std::max(last.end, range.end);
                continue;
            }
        }
        merged.append(range);
    }
    return merged;
}

QJsonObject TimeRange::toJson() const
{
    return QJsonObject{{u"start"_s, start}, {u"end"_s, end}};
}

std::optional<TimeRange> TimeRange::fromJson(const QJsonObject& object)
{
    const QJsonValue start = object.value(u"start"_s);
    const QJsonValue end = object.value(u"end"_s);
    if (!start.isDouble() || !end.isDouble())
        return std::nullopt;
    return TimeRange{start.toDouble(), end.toDouble()};
}

} // namespace tessaro
