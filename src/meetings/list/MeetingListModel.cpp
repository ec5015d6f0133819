#include "meetings/list/MeetingListModel.h"

#include "meetings/list/MeetingListValues.h"
#include "meetingviews/SearchHighlight.h"
#include "store/ClockText.h"

namespace tessaro {

using namespace Qt::StringLiterals;

bool isLive(const Meeting& meeting)
{
    return meeting.isInContext();
}

MeetingListModel::MeetingListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int MeetingListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MeetingListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    // A deleted meeting is not read at all: its row stays empty until the rows are rebuilt.
    const bool live = row.meeting && isLive(*row.meeting);
    if (role == IsLiveRole)
        return live;
    if (!live)
        return {};
    const bool snippet = row.hit && row.hit->field != MeetingSearchField::title;
    switch (role) {
    case MeetingIdRole:
        return row.meeting->id.toString(QUuid::WithoutBraces);
    case CardRole:
        return QVariant::fromValue(row.card);
    case SpeakerInitialsRole:
        return row.faces.initials;
    case SpeakerColorsRole:
        return QVariant::fromValue(m_dark ? row.faces.darkColors : row.faces.lightColors);
    case HasSnippetRole:
        return snippet;
    case SnippetTitleRole:
        return snippet ? displayTitle(row.hit->field) : QString();
    case SnippetSymbolRole:
        return snippet ? searchFieldSymbol(row.hit->field) : QString();
    case SnippetTimeRole:
        return snippet && row.hit->time ? clockText(*row.hit->time) : QString();
    case SnippetTextRole:
        return snippet ? SearchHighlight::richText(row.hit->snippet, m_query, m_highlightColor) : QString();
    case IsSelectedRole:
        return m_selected && *m_selected == row.meeting->id;
    default:
        return {};
    }
}

QHash<int, QByteArray> MeetingListModel::roleNames() const
{
    return {
        {MeetingIdRole, "meetingId"},
        {IsLiveRole, "isLive"},
        {CardRole, "card"},
        {SpeakerInitialsRole, "speakerInitials"},
        {SpeakerColorsRole, "speakerColors"},
        {HasSnippetRole, "hasSnippet"},
        {SnippetTitleRole, "snippetTitle"},
        {SnippetSymbolRole, "snippetSymbol"},
        {SnippetTimeRole, "snippetTime"},
        {SnippetTextRole, "snippetText"},
        {IsSelectedRole, "isSelected"},
    };
}

void MeetingListModel::reset(std::vector<Row> rows, const QString& query)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_query = query;
    endResetModel();
}

void MeetingListModel::setQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    rolesChanged({SnippetTextRole});
}

void MeetingListModel::setHighlightColor(const QColor& color)
{
    if (m_highlightColor == color)
        return;
    m_highlightColor = color;
    rolesChanged({SnippetTextRole});
}

void MeetingListModel::setDarkAppearance(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    rolesChanged({SpeakerColorsRole});
}

void MeetingListModel::setSelectedMeeting(const std::optional<QUuid>& meetingID)
{
    if (m_selected == meetingID)
        return;
    m_selected = meetingID;
    if (!m_rows.empty())
        rolesChanged({IsSelectedRole});
}

std::shared_ptr<Meeting> MeetingListModel::liveMeeting(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return nullptr;
    const auto& meeting = m_rows[std::size_t(row)].meeting;
    return meeting && isLive(*meeting) ? meeting : nullptr;
}

void MeetingListModel::rolesChanged(const QList<int>& roles)
{
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), roles);
}

} // namespace tessaro
