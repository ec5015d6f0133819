#include "meetings/view/RelatedMeetingsModel.h"

#include "meetings/view/DetailTabsLogging.h"
#include "memory/MeetingMemoryService.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

#include <QLocale>
#include <qcorotask.h>

namespace tessaro {

using namespace Qt::StringLiterals;

RelatedMeetingsModel::RelatedMeetingsModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                           MeetingMemoryService* memory, QObject* parent)
    : QAbstractListModel(parent)
    , m_meeting(std::move(meeting))
    , m_store(store)
    , m_memoryService(memory)
{
    connect(&m_store.context(), &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id && m_meeting->updatedAt != m_lastUpdate)
            refresh();
    });
}

void RelatedMeetingsModel::refresh()
{
    m_lastUpdate = m_meeting->updatedAt;
    const quint64 generation = ++m_generation;
    if (m_meeting->status != MeetingStatus::ready || !m_memoryService) {
        show(MeetingMemoryResult::empty);
        return;
    }
    // The memory reads the library from the file: it must hold what the screen shows.
    if (const auto saved = m_store.save(); !saved)
        qCWarning(lcDetailTabs) << u"No se pudo guardar la reunión: %1"_s.arg(saved.error().description());
    QCoro::connect(m_memoryService->relatedMemory(m_meeting->id, 3), this,
                   [this, generation](MeetingMemoryResult result) {
                       if (generation == m_generation)
                           show(std::move(result));
                   });
}

void RelatedMeetingsModel::show(MeetingMemoryResult result)
{
    std::vector<RelatedMeeting> rows;
    for (const auto& related : result.related) {
        if (isStored(related.id))
            rows.push_back(related);
    }
    m_memory = std::move(result);
    Q_EMIT memoryChanged();
    if (rows == m_rows)
        return;
    const bool had = hasRelated();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (had != hasRelated())
        Q_EMIT relatedChanged();
}

std::optional<TopicLink> RelatedMeetingsModel::topicLink(const QUuid& topicID) const
{
    const auto it = m_memory.topicMatches.find(topicID);
    if (it == m_memory.topicMatches.end() || !isStored(it->meetingID))
        return std::nullopt;
    //: %1 is the date of the other meeting, %2 its title.
    return TopicLink{it->meetingID, tr("Also discussed on %1 (%2)").arg(dateText(it->date), it->title)};
}

void RelatedMeetingsModel::open(const QString& meetingID)
{
    const QUuid id(meetingID);
    if (!id.isNull())
        Q_EMIT openMeetingRequested(id);
}

bool RelatedMeetingsModel::isStored(const QUuid& meetingID) const
{
    const auto meeting = m_store.meeting(meetingID);
    return meeting && *meeting;
}

int RelatedMeetingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RelatedMeetingsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RelatedMeeting& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case MeetingIdRole: return row.id.toString(QUuid::WithoutBraces);
    case TitleRole: return row.title.isEmpty() ? tr("Untitled meeting") : row.title;
    case DateTextRole: return dateText(row.date);
    case SharedTopicsTextRole: return sharedTopicsText(row.sharedTopics);
    default: return {};
    }
}

QHash<int, QByteArray> RelatedMeetingsModel::roleNames() const
{
    return {{MeetingIdRole, "meetingId"},
            {TitleRole, "title"},
            {DateTextRole, "dateText"},
            {SharedTopicsTextRole, "sharedTopicsText"}};
}

QString RelatedMeetingsModel::dateText(const QDateTime& date)
{
    return QLocale().toString(date.toLocalTime().date(), u"d MMMM yyyy"_s);
}

QString RelatedMeetingsModel::sharedTopicsText(const QStringList& topics)
{
    if (topics.isEmpty())
        return {};
    //: %1 is up to three topic titles joined by " · ".
    return tr("In common: %1").arg(topics.mid(0, 3).join(u" · "_s));
}

} // namespace tessaro
