#pragma once

#include "meetings/view/KeyedRowsModel.h"

#include <QtQml/qqmlregistration.h>

namespace tessaro {

class MeetingDeliverableTabs;

/// The decisions section, in stored order; read only.
class DecisionsTabModel final : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

public:
    /// Roles: decisionID, statement, rationale ("" hides the line), owner, hasOwner. A shown
    /// translation replaces the statement and, when it has one, the rationale.
    explicit DecisionsTabModel(MeetingDeliverableTabs& tabs);

    void refresh();

private:
    MeetingDeliverableTabs& m_tabs;
};

} // namespace tessaro
