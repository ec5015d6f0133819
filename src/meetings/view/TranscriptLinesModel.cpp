#include "meetings/view/TranscriptLinesModel.h"

#include "meetingviews/MarkerKindStyle.h"
#include "speakers/SpeakerColors.h"
#include "store/ClockText.h"
#include "store/MeetingMarker.h"
#include "store/TranscriptSegment.h"

#include <QColor>

namespace tessaro {

namespace {

/// The value of a role that does not apply to the entry, typed so that delegates bind it.
QVariant emptyValue(int role)
{
    using R = TranscriptLinesModel::Roles;
    if (role < Qt::UserRole)
        return {};
    switch (role) {
    case R::StartTimeRole: return 0.0;
    case R::SpeakerIndexRole: return 0;
    case R::SpeakerLightColorRole:
    case R::SpeakerDarkColorRole: return QColor(Qt::transparent);
    case R::IsMeRole:
    case R::ShowsSpeakerRole:
    case R::EditedRole:
    case R::PossibleNoiseRole:
    case R::CanRenameRole:
    case R::CanMarkAsMeRole:
    case R::FocusedRole:
    case R::MarkerAutomaticRole: return false;
    default: return QString();
    }
}

} // namespace

TranscriptLinesModel::TranscriptLinesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void TranscriptLinesModel::show(std::vector<TranscriptRow> rows, std::function<bool(qint64)> canMarkAsMe)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_canMarkAsMe.assign(m_rows.size(), false);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].segment)
            m_canMarkAsMe[i] = canMarkAsMe(m_rows[i].segment->speakerIndex);
    }
    endResetModel();
}

void TranscriptLinesModel::setFocusedSegment(const QUuid& id)
{
    if (m_focused == id)
        return;
    const int before = rowOf(m_focused);
    m_focused = id;
    for (const int row : {before, rowOf(id)}) {
        if (row >= 0)
            Q_EMIT dataChanged(index(row), index(row), {FocusedRole});
    }
}

int TranscriptLinesModel::rowOf(const QUuid& segmentID) const
{
    if (segmentID.isNull())
        return -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].segment && m_rows[i].segment->id == segmentID)
            return int(i);
    }
    return -1;
}

int TranscriptLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TranscriptLinesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TranscriptRow& row = m_rows[std::size_t(index.row())];
    if (role == IsMarkerRole)
        return row.kind == TranscriptRow::Kind::marker;
    if (const auto& marker = row.marker) {
        switch (role) {
        case MarkerIdRole: return marker->id.toString(QUuid::WithoutBraces);
        case MarkerKindRole: return marker->kindRaw;
        case MarkerTitleRole: return marker->displayTitle();
        case MarkerTimeTextRole: return clockText(marker->offsetSeconds);
        case MarkerAutomaticRole: return marker->isAutomatic();
        case MarkerSymbolRole: return MarkerKindStyle::symbol(marker->kind());
        case MarkerTintTokenRole: return MarkerKindStyle::colorToken(marker->kind());
        case StartTimeRole: return marker->offsetSeconds;
        default: return emptyValue(role);
        }
    }
    const TranscriptSegment& segment = *row.segment;
    const qint64 speaker = segment.speakerIndex;
    switch (role) {
    case SegmentIdRole: return segment.id.toString(QUuid::WithoutBraces);
    case TextRole: return row.text;
    case StartTimeRole: return segment.startTime;
    case StartTimeTextRole: return clockText(segment.startTime);
    case SpeakerLabelRole: return speakerLabel(row.showsAsMe ? Speaker::me : segment.speaker);
    case IsMeRole: return row.showsAsMe || segment.speaker == Speaker::me;
    case DetectedSpeakerRole: return row.detectedSpeaker;
    case SpeakerIndexRole: return int(speaker);
    case SpeakerLightColorRole: return speakerColor(speaker).light;
    case SpeakerDarkColorRole: return speakerColor(speaker).dark;
    case ShowsSpeakerRole: return row.showsSpeaker;
    case EditedRole: return segment.edited;
    case PossibleNoiseRole: return row.isPossibleNoise;
    case TranslationRole: return row.translation;
    case InterviewRoleRole: return segment.interviewRoleRaw;
    case ShownInterviewRoleRole: {
        const auto shown = m_interviewRoles.constFind(segment.id);
        return shown == m_interviewRoles.constEnd() ? QString() : rawValue(*shown);
    }
    case CanRenameRole: return speaker >= 1;
    case CanMarkAsMeRole: return m_canMarkAsMe[std::size_t(index.row())];
    case FocusedRole: return !m_focused.isNull() && segment.id == m_focused;
    default: return emptyValue(role);
    }
}

QHash<int, QByteArray> TranscriptLinesModel::roleNames() const
{
    return {
        {IsMarkerRole, "isMarker"},
        {SegmentIdRole, "segmentId"},
        {TextRole, "text"},
        {StartTimeRole, "startTime"},
        {StartTimeTextRole, "startTimeText"},
        {SpeakerLabelRole, "speakerLabel"},
        {IsMeRole, "isMe"},
        {DetectedSpeakerRole, "detectedSpeaker"},
        {SpeakerIndexRole, "speakerIndex"},
        {SpeakerLightColorRole, "speakerLightColor"},
        {SpeakerDarkColorRole, "speakerDarkColor"},
        {ShowsSpeakerRole, "showsSpeaker"},
        {EditedRole, "edited"},
        {PossibleNoiseRole, "possibleNoise"},
        {TranslationRole, "translation"},
        {InterviewRoleRole, "interviewRole"},
        {CanRenameRole, "canRename"},
        {CanMarkAsMeRole, "canMarkAsMe"},
        {FocusedRole, "focused"},
        {MarkerIdRole, "markerId"},
        {MarkerKindRole, "markerKind"},
        {MarkerTitleRole, "markerTitle"},
        {MarkerTimeTextRole, "markerTimeText"},
        {MarkerAutomaticRole, "markerAutomatic"},
        {MarkerSymbolRole, "markerSymbol"},
        {MarkerTintTokenRole, "markerTintToken"},
        {ShownInterviewRoleRole, "shownInterviewRole"},
    };
}

} // namespace tessaro
