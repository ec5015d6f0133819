#pragma once

#include "store/MeetingMarker.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <ostream>

namespace tessaro {

/// One marked moment of a recording as meeting AI processing sees it.
struct MarkerHint {
    MarkerKind kind = MarkerKind::important;
    double offsetSeconds = 0; ///< from the start of the recording
    std::optional<QString> note; ///< the user's note on the mark
    std::optional<QString> excerpt; ///< transcript text at that moment
    bool isAutomatic = false; ///< placed by the system rather than the user

    /// "kind" (raw value), "offsetSeconds", "isAutomatic", and "note" / "excerpt" when present.
    QJsonObject toJson() const;
    /// None when "kind", "offsetSeconds" or "isAutomatic" is missing or ill-typed; a missing or
    /// null "note" or "excerpt" is absent; other keys are ignored.
    static std::optional<MarkerHint> fromJson(const QJsonObject& json);

    /// The order in which hints compete for room in a prompt: the user's before automatic ones,
    /// then by kind (important, decision, task, follow-up, question, note), then earlier first.
    static bool isOrderedBefore(const MarkerHint& first, const MarkerHint& second);

    /// Exact comparison of every field; a NaN offset is never equal.
    friend bool operator==(const MarkerHint&, const MarkerHint&) = default;
};

/// "[mm:ss] kind (auto) note | excerpt", for test failure messages.
void PrintTo(const MarkerHint& hint, std::ostream* out);

} // namespace tessaro
