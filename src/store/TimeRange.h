#pragma once

#include <QJsonObject>
#include <QList>

#include <optional>

namespace tessaro {

/// A span of seconds from the start of a recording or track. Shared by capture, speech activity
/// and diarization, so that every module speaks of spans with the same type.
struct TimeRange {
    double start = 0;
    double end = 0;

    /// end − start; negative for a reversed range.
    double length() const { return end - start; }

    /// Drops empty and reversed ranges, sorts by start and joins ranges that touch or whose
    /// hole is shorter than `gap` seconds.
    static QList<TimeRange> merge(QList<TimeRange> ranges, double gap);

    /// The JSON form {"start", "end"}.
    QJsonObject toJson() const;
    /// Reads the JSON form; absent when a key is missing or not a number.
    static std::optional<TimeRange> fromJson(const QJsonObject& object);

    friend bool operator==(const TimeRange&, const TimeRange&) = default;
};

} // namespace tessaro
