#include "app/view/RecentMeetingsModel.h"

#include "app/AppState.h"
#include "app/internal/AppLogging.h"
#include "processing/MeetingProcessor.h"
#include "store/Meeting.h"

namespace tessaro {

RecentMeetingsModel::RecentMeetingsModel(AppState& appState, QObject* parent)
    : QAbstractListModel(parent)
    , m_appState(appState)
{
    connect(&m_appState.store().context(), &ModelContext::meetingsChanged, this, &RecentMeetingsModel::reload);
    reload();
}

RecentMeetingsModel::Row RecentMeetingsModel::rowFor(const Meeting& meeting) const
{
    MeetingCardContent content = MeetingCardContent::of(meeting, hasLocalAudio(meeting, m_appState.fileStore()));
    if (content.title.isEmpty())
        content.title = tr("Untitled meeting");
    return Row{meeting.id, MeetingCardData(content)};
}

void RecentMeetingsModel::reload()
{
    // Only the rows shown are read, however many meetings the library holds.
    auto meetings = m_appState.store().fetchMeetingList(limit);
    if (!meetings) {
        qCWarning(lcApp) << "No se pudieron leer las reuniones recientes:" << meetings.error().description();
        setErrorMessage(meetings.error().message());
        return;
    }
    setErrorMessage({});
    std::vector<Row> rows;
    rows.reserve(meetings->size());
    for (const MeetingListItem& item : *meetings) {
        // The card counts markers and reads the transcript: the few meetings shown are opened.
        auto meeting = m_appState.store().meeting(item.id);
        if (!meeting) {
            qCWarning(lcApp) << "No se pudo leer una reunión reciente:" << meeting.error().description();
            setErrorMessage(meeting.error().message());
            return;
        }
        rows.push_back(rowFor(**meeting));
    }
    if (rows == m_rows)
        return;
    const bool wasEmpty = isEmpty();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (wasEmpty != isEmpty())
        Q_EMIT isEmptyChanged();
}

void RecentMeetingsModel::setErrorMessage(const QString& message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

void RecentMeetingsModel::open(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    m_appState.openMeeting(m_rows[std::size_t(row)].id);
}

int RecentMeetingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecentMeetingsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case MeetingIdRole:
        return row.id.toString(QUuid::WithoutBraces).toUpper();
    case Qt::DisplayRole:
    case TitleRole:
        return row.card.title();
    case CardRole:
        return QVariant::fromValue(row.card);
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentMeetingsModel::roleNames() const
{
    return {{MeetingIdRole, "meetingId"}, {TitleRole, "title"}, {CardRole, "card"}};
}

} // namespace tessaro
