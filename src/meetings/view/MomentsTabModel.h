#pragma once

#include "meetings/view/KeyedRowsModel.h"

#include <QtQml/qqmlregistration.h>

namespace tessaro {

class MeetingDeliverableTabs;

/// The moments section: every marker of the meeting as its own row, oldest first (markers at the
/// same second keep their stored order), automatic ones included.
class MomentsTabModel final : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

public:
    /// Roles: markerID, kind (raw value of the marker's kind; unknown kinds read "note"),
    /// kindTitle ("Task"), symbol and tintToken (the kind's look), offsetSeconds, timeText
    /// ("01:05"), note (the translated note when shown, else the stored one; "" without one),
    /// isAutomatic (placed by the automatic keyword marking: source exactly "autoWatch").
    explicit MomentsTabModel(MeetingDeliverableTabs& tabs);

    /// Deletes the moment at once (no confirmation) and saves.
    Q_INVOKABLE void deleteMoment(const QString& markerID);

    void refresh();

private:
    MeetingDeliverableTabs& m_tabs;
};

} // namespace tessaro
