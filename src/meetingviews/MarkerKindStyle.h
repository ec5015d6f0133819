#pragma once

#include "store/MeetingMarker.h"

#include <QString>

namespace tessaro {

/// How a marker kind looks on every meeting view, so a kind reads the same on the live recording
/// screen, the detail screen and the timeline.
namespace MarkerKindStyle {

/// The kind's symbol ("star.fill", "checklist", …).
QString symbol(MarkerKind kind);

/// The design-system colour token of the kind ("brass", "ultramarine", …).
QString colorToken(MarkerKind kind);

} // namespace MarkerKindStyle
} // namespace tessaro
