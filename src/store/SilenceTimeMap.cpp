#include "store/SilenceTimeMap.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

double trimmedEnd(const SilenceTimeMap::Entry& entry)
{
    return entry.trimmedStart + entry.duration;
}

double originalEnd(const SilenceTimeMap::Entry& entry)
{
    return entry.originalStart + entry.duration;
}

/// The tolerance of a well-formed map, in seconds.
constexpr double kJoinTolerance = 0.001;
constexpr double kIdentityTolerance = 0.0005;

} // namespace

double SilenceTimeMap::trimmedTime(double original) const
{
    if (entries.empty())
        return original;
    if (entries.front().originalStart >= original)
        return entries.front().trimmedStart;
    for (const Entry& entry : entries) {
        if (originalEnd(entry) > original)
            return entry.trimmedStart + std::max(0.0, original - entry.originalStart);
    }
    return original - originalEnd(entries.back()) + trimmedEnd(entries.back());
}

double SilenceTimeMap::originalTime(double trimmed) const
{
    Q_ASSERT(!entries.empty());
    const Entry& first = entries.front();
    if (trimmed <= first.trimmedStart)
        return trimmed - first.trimmedStart + first.originalStart;
    const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&](const Entry& e) { return trimmedEnd(e) > trimmed; });
    const Entry& chosen = entry != entries.cend() ? *entry : entries.back();
    return trimmed - chosen.trimmedStart + chosen.originalStart;
}

double SilenceTimeMap::originalEndTime(double trimmed) const
{
    Q_ASSERT(!entries.empty());
    const Entry& first = entries.front();
    if (trimmed <= first.trimmedStart)
        return trimmed - first.trimmedStart + first.originalStart;
    const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&](const Entry& e) { return trimmedEnd(e) >= trimmed; });
    const Entry& chosen = entry != entries.cend() ? *entry : entries.back();
    return trimmed - chosen.trimmedStart + chosen.originalStart;
}

bool SilenceTimeMap::isIdentity() const
{
    return std::all_of(entries.cbegin(), entries.cend(), [](const Entry& e) {
        return std::abs(e.trimmedStart - e.originalStart) < kIdentityTolerance;
    });
}

bool SilenceTimeMap::isValid() const
{
    if (entries.empty())
        return false;
    if (!(std::abs(entries.front().trimmedStart) < kJoinTolerance) || !(entries.front().originalStart >= 0))
        return false;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const Entry& previous = entries[i - 1];
        const Entry& entry = entries[i];
        if (!(std::abs(entry.trimmedStart - trimmedEnd(previous)) < kJoinTolerance)
            || !(entry.originalStart >= originalEnd(previous) - kJoinTolerance))
            return false;
    }
    return std::all_of(entries.cbegin(), entries.cend(),
                       [](const Entry& e) { return std::isfinite(e.duration) && e.duration > 0; });
}

std::vector<TranscriptSegmentDTO> SilenceTimeMap::originalSegments(std::vector<TranscriptSegmentDTO> segments) const
{
    if (entries.empty() || isIdentity())
        return segments;
    for (TranscriptSegmentDTO& segment : segments) {
        const double start = originalTime(segment.start);
        segment.end = std::max(start, originalEndTime(segment.end));
        segment.start = start;
    }
    return segments;
}

QJsonObject SilenceTimeMap::toJson() const
{
    QJsonArray array;
    for (const Entry& entry : entries) {
        array.append(QJsonObject{{u"trimmedStart"_s, entry.trimmedStart},
                                 {u"originalStart"_s, entry.originalStart},
                                 {u"duration"_s, entry.duration}});
    }
    return QJsonObject{{u"entries"_s, array}};
}

std::optional<SilenceTimeMap> SilenceTimeMap::fromJson(const QJsonObject& object)
{
    const QJsonValue entries = object.value(u"entries"_s);
    if (!entries.isArray())
        return std::nullopt;
    SilenceTimeMap map;
    for (const QJsonValue& value : entries.toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonValue trimmedStart = entry.value(u"trimmedStart"_s);
        const QJsonValue originalStart = entry.value(u"originalStart"_s);
        const QJsonValue duration = entry.value(u"duration"_s);
        if (!value.isObject() || !trimmedStart.isDouble() || !originalStart.isDouble() || !duration.isDouble())
            return std::nullopt;
        map.entries.push_back({trimmedStart.toDouble(), originalStart.toDouble(), duration.toDouble()});
    }
    return map;
}

} // namespace tessaro
