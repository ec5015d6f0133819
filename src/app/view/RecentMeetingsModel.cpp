#include "app/view/RecentMeetingsModel.h"

#include "app/AppState.h"
#include "app/internal/AppLogging.h"
#include "app/view/HomeTexts.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString durationText(std::optional<double> seconds)
{
    if (!seconds)
        return {};
    const qint64 wholeSeconds = qMax<qint64>(0, qRound64(*seconds));
    if (wholeSeconds < 60)
        //: A meeting's length under a minute, e.g. "12 s"
        return RecentMeetingsModel::tr("%1 s").arg(wholeSeconds);
    const qint64 minutes = qRound64(*seconds / 60.0);
    if (minutes < 60)
        //: A meeting's length under an hour, e.g. "42 min"
        return RecentMeetingsModel::tr("%1 min").arg(minutes);
    //: A meeting's length in hours and minutes, e.g. "1 h 5 min"
    return RecentMeetingsModel::tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

QString statusText(MeetingStatus status)
{
    switch (status) {
    case MeetingStatus::scheduled:
        return RecentMeetingsModel::tr("Scheduled");
    case MeetingStatus::recording:
        return RecentMeetingsModel::tr("Recording");
    case MeetingStatus::paused:
        return RecentMeetingsModel::tr("Paused");
    case MeetingStatus::processingTranscription:
        return RecentMeetingsModel::tr("Transcribing…");
    case MeetingStatus::processingAI:
        return RecentMeetingsModel::tr("Writing minutes…");
    case MeetingStatus::ready:
        return RecentMeetingsModel::tr("Ready");
    case MeetingStatus::failed:
        return RecentMeetingsModel::tr("Failed");
    }
    return {};
}

QString statusTone(MeetingStatus status)
{
    switch (status) {
    case MeetingStatus::ready:
        return u"ready"_s;
    case MeetingStatus::recording:
    case MeetingStatus::paused:
        return u"recording"_s;
    case MeetingStatus::failed:
        return u"failed"_s;
    case MeetingStatus::scheduled:
    case MeetingStatus::processingTranscription:
    case MeetingStatus::processingAI:
        return u"working"_s;
    }
    return {};
}

} // namespace

RecentMeetingsModel::RecentMeetingsModel(AppState& appState, QObject* parent)
    : QAbstractListModel(parent)
    , m_appState(appState)
{
    connect(&m_appState.store().context(), &ModelContext::meetingsChanged, this, &RecentMeetingsModel::reload);
    reload();
}

RecentMeetingsModel::Row RecentMeetingsModel::rowFor(const MeetingListItem& meeting)
{
    const bool videoCall = meeting.mode == MeetingMode::videoCall;
    return Row{
        meeting.id,
        meeting.title.isEmpty() ? tr("Untitled meeting") : meeting.title,
        shortDateTime(meeting.startedAt.toLocalTime()),
        durationText(meeting.duration()),
        videoCall ? tr("Video call") : tr("In person"),
        videoCall ? u"bubble.left"_s : u"person.2"_s,
        statusText(meeting.status),
        statusTone(meeting.status),
    };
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
    for (const MeetingListItem& meeting : *meetings)
        rows.push_back(rowFor(meeting));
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
        return row.title;
    case StartTextRole:
        return row.startText;
    case DurationTextRole:
        return row.durationText;
    case ModeTextRole:
        return row.modeText;
    case ModeSymbolRole:
        return row.modeSymbol;
    case StatusTextRole:
        return row.statusText;
    case StatusToneRole:
        return row.statusTone;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentMeetingsModel::roleNames() const
{
    return {
        {MeetingIdRole, "meetingId"},     {TitleRole, "title"},           {StartTextRole, "startText"},
        {DurationTextRole, "durationText"}, {ModeTextRole, "modeText"},   {ModeSymbolRole, "modeSymbol"},
        {StatusTextRole, "statusText"},   {StatusToneRole, "statusTone"},
    };
}

} // namespace tessaro
