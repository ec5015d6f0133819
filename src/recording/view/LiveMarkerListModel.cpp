#include "recording/view/LiveMarkerListModel.h"

#include "meetingviews/MarkerKindStyle.h"
#include "meetingviews/TimelineMarker.h"
#include "store/ClockText.h"

using namespace Qt::StringLiterals;

namespace tessaro {

LiveMarkerListModel::LiveMarkerListModel(const RecordingViewModel& session, QObject* parent)
    : QAbstractListModel(parent)
    , m_session(session)
    , m_markers(session.liveMarkers())
{
    // The session announces its marker list together with the summary of its counts.
    connect(&session, &RecordingViewModel::countSummaryChanged, this, &LiveMarkerListModel::follow);
}

int LiveMarkerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_markers.size());
}

QVariant LiveMarkerListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RecordingViewModel::LiveMarker& marker = m_markers[m_markers.size() - 1 - index.row()];
    switch (role) {
    case MarkerIdRole:
        return marker.id.toString(QUuid::WithoutBraces);
    case KindRole:
        return rawValue(marker.kind);
    case Qt::DisplayRole:
    case TitleRole:
        return title(marker.kind);
    case SymbolRole:
        return MarkerKindStyle::symbol(marker.kind);
    case ColorTokenRole:
        return MarkerKindStyle::colorToken(marker.kind);
    case OffsetRole:
        return marker.offset;
    case OffsetTextRole:
        return clockText(marker.offset);
    default:
        return {};
    }
}

QHash<int, QByteArray> LiveMarkerListModel::roleNames() const
{
    return {{MarkerIdRole, "markerId"},  {KindRole, "kind"},     {TitleRole, "title"},
            {SymbolRole, "symbol"},      {ColorTokenRole, "colorToken"},
            {OffsetRole, "offset"},      {OffsetTextRole, "offsetText"}};
}

QVariantList LiveMarkerListModel::timelineMarkers() const
{
    std::vector<TimelineMarker> markers;
    markers.reserve(std::size_t(m_markers.size()));
    for (const RecordingViewModel::LiveMarker& marker : m_markers)
        markers.push_back({marker.id, marker.kind, marker.offset, std::nullopt});
    return timelineMarkerValues(markers);
}

void LiveMarkerListModel::follow()
{
    const QList<RecordingViewModel::LiveMarker>& current = m_session.liveMarkers();
    // Markers are only ever appended during a session, which adds rows at the top; anything
    // else (a forgotten or discarded session) starts the list over.
    const bool appended = current.size() > m_markers.size()
                          && std::equal(m_markers.begin(), m_markers.end(), current.begin());
    if (appended) {
        const int added = int(current.size() - m_markers.size());
        beginInsertRows({}, 0, added - 1);
        m_markers = current;
        endInsertRows();
    } else if (current != m_markers) {
        beginResetModel();
        m_markers = current;
        endResetModel();
    } else {
        return;
    }
    Q_EMIT timelineMarkersChanged();
}

} // namespace tessaro
