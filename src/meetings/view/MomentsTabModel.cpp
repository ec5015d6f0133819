#include "meetings/view/MomentsTabModel.h"

#include "meetings/view/MeetingDeliverableTabs.h"
#include "meetingviews/MarkerKindStyle.h"
#include "store/ClockText.h"
#include "store/Meeting.h"

namespace tessaro {

MomentsTabModel::MomentsTabModel(MeetingDeliverableTabs& tabs)
    : KeyedRowsModel({"markerID", "kind", "kindTitle", "symbol", "tintToken", "offsetSeconds", "timeText", "note",
                      "isAutomatic"},
                     &tabs)
    , m_tabs(tabs)
{
}

void MomentsTabModel::deleteMoment(const QString& markerID)
{
    Meeting& meeting = *m_tabs.meeting();
    const QUuid id(markerID);
    std::vector<std::shared_ptr<Record>> removed;
    for (const auto& marker : std::vector(meeting.markers())) {
        if (marker->id == id && meeting.markersStorage.remove(marker))
            removed.push_back(marker);
    }
    if (removed.empty())
        return;
    m_tabs.saveEdit(removed);
}

void MomentsTabModel::refresh()
{
    const MeetingTranslation* translation = m_tabs.translation();
    std::vector<Row> rows;
    for (const auto& marker : m_tabs.meeting()->orderedMarkers()) {
        std::optional<QString> note = marker->note;
        if (translation) {
            if (auto translated = translation->markerNote(*marker))
                note = translated;
        }
        const QString id = marker->id.toString(QUuid::WithoutBraces);
        rows.push_back({id, {id, rawValue(marker->kind()), title(marker->kind()), MarkerKindStyle::symbol(marker->kind()),
                             MarkerKindStyle::colorToken(marker->kind()), marker->offsetSeconds,
                             clockText(marker->offsetSeconds), note.value_or(QString()), marker->isAutomatic()}});
    }
    setRows(std::move(rows));
}

} // namespace tessaro
