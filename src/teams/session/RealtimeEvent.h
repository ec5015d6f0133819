#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro::teams {

/// One event of the realtime channel, named by its wire type ("messageCreated", "typing", …).
struct RealtimeEvent {
    QString type;

    bool operator==(const RealtimeEvent&) const = default;
};

} // namespace tessaro::teams

Q_DECLARE_METATYPE(tessaro::teams::RealtimeEvent)
