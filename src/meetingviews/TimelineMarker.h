#pragma once

#include "store/MeetingMarker.h"

#include <QMetaType>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <optional>
#include <vector>

namespace tessaro {

/// A marked moment as the recording timeline shows it.
struct TimelineMarker {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(double offset MEMBER offset)
    Q_PROPERTY(QString noteText READ noteText)

public:
    QUuid id;
    MarkerKind kind = MarkerKind::note;
    double offset = 0; ///< seconds from the start of the recording
    std::optional<QString> note;

    QString noteText() const { return note.value_or(QString()); }

    friend bool operator==(const TimelineMarker&, const TimelineMarker&) = default;
};

/// Markers as QML takes them, one `TimelineMarker` value each, in the given order.
QVariantList timelineMarkerValues(const std::vector<TimelineMarker>& markers);

/// What a timeline can show and do.
enum class TimelineState {
    unavailable, ///< the audio lies on another device
    ready,       ///< playable with known levels; the only state that seeks
    live,        ///< a recording in progress
    loading,     ///< playable, levels still being measured
    failed,      ///< playback failed
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::TimelineMarker)
