#include "meetings/view/DecisionsTabModel.h"

#include "meetings/view/MeetingDeliverableTabs.h"
#include "store/Meeting.h"

namespace tessaro {

DecisionsTabModel::DecisionsTabModel(MeetingDeliverableTabs& tabs)
    : KeyedRowsModel({"decisionID", "statement", "rationale", "owner", "hasOwner"}, &tabs)
    , m_tabs(tabs)
{
}

void DecisionsTabModel::refresh()
{
    const MeetingTranslation* translation = m_tabs.translation();
    std::vector<Row> rows;
    for (const auto& decision : m_tabs.meeting()->decisions()) {
        const auto* translated = translation ? translation->decision(decision->id) : nullptr;
        std::optional<QString> rationale = decision->rationale;
        if (translated && translated->rationale)
            rationale = translated->rationale;
        const QString id = decision->id.toString(QUuid::WithoutBraces);
        rows.push_back({id, {id, translated ? translated->statement : decision->statement, rationale.value_or(QString()),
                             decision->owner.value_or(QString()), decision->owner.has_value()}});
    }
    setRows(std::move(rows));
}

} // namespace tessaro
