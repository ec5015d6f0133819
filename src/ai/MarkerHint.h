#pragma once

#include "store/MeetingMarker.h"

#include <QString>

#include <optional>

namespace tessaro {

/// One marked moment as meeting AI processing sees it.
struct MarkerHint {
    MarkerKind kind = MarkerKind::important;
    double offsetSeconds = 0; ///< from the start of the recording
    std::optional<QString> note;
    std::optional<QString> excerpt; ///< transcript text at that moment
    bool isAutomatic = false;       ///< placed by the keyword markers rather than by the user

    friend bool operator==(const MarkerHint&, const MarkerHint&) = default;
};

} // namespace tessaro
