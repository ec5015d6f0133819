#include "meetings/list/MeetingsListViewModel.h"

#include "meetings/view/MeetingDetailTabs.h"
#include "meetings/view/MeetingDetailViewModel.h"
#include "meetings/view/MeetingScreenActions.h"
#include "meetings/view/MeetingFaces.h"
#include "meetingviews/MeetingCardContent.h"
#include "memory/MeetingMemoryService.h"
#include "processing/MeetingProcessor.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <map>

namespace tessaro {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcMeetingsList, "com.orvanta.tessaro.Meetings.List")

MeetingsListViewModel::MeetingsListViewModel(MeetingScreenServices services, Actions actions, Sleep sleep,
                                             QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_actions(std::move(actions))
    , m_sleep(std::move(sleep))
    , m_rows(std::make_unique<MeetingListModel>())
{
    // Every save that touches a meeting may add, remove, rename or re-date one: the list follows.
    connect(&m_services.store.context(), &ModelContext::meetingsChanged, this, [this] {
        reloadMeetings();
        searchIfKeyChanged();
    });
    reloadMeetings();
}

MeetingsListViewModel::~MeetingsListViewModel() = default;

QString MeetingsListViewModel::content() const
{
    return m_content;
}

bool MeetingsListViewModel::showsAskAll() const
{
    return m_showsAskAll;
}

QString MeetingsListViewModel::pendingDeletionTitle() const
{
    return m_pendingDeletion ? m_pendingDeletion->title : QString();
}

void MeetingsListViewModel::setHighlightColor(const QColor& color)
{
    if (m_highlightColor == color)
        return;
    m_highlightColor = color;
    m_rows->setHighlightColor(color);
    Q_EMIT highlightColorChanged();
}

void MeetingsListViewModel::setDarkAppearance(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    m_rows->setDarkAppearance(dark);
    Q_EMIT darkAppearanceChanged();
}

MeetingListModel::Faces MeetingsListViewModel::facesOf(const Meeting& meeting)
{
    const auto cached = m_faces.constFind(meeting.id);
    if (cached != m_faces.cend() && cached->first == meeting.updatedAt)
        return cached->second;
    const MeetingListModel::Faces faces = meetingFaces(meeting);
    m_faces.insert(meeting.id, {meeting.updatedAt, faces});
    return faces;
}

void MeetingsListViewModel::setSearchText(const QString& text)
{
    if (m_searchText == text)
        return;
    const QString before = trimmedQuery();
    m_searchText = text;
    if (trimmedQuery() == before)
        return;
    // Rows of the previous hits stay until the new ones arrive, already highlighting the new text.
    m_rows->setQuery(trimmedQuery());
    rebuildRows();
    searchIfKeyChanged();
}

void MeetingsListViewModel::start()
{
    m_selected.reset();
    m_rows->setSelectedMeeting(std::nullopt);
    if (m_openedDetail) {
        m_openedDetail.reset();
        Q_EMIT openedDetailChanged();
    }
    const bool first = m_actions.firstAppearance && m_actions.firstAppearance();
    const QDateTime deadline = first ? QDateTime::currentDateTimeUtc().addMSecs(500) : QDateTime();
    if (m_cardAppearDeadline != deadline) {
        m_cardAppearDeadline = deadline;
        Q_EMIT cardAppearDeadlineChanged();
    }
    m_searchHits.clear();
    m_searchedQuery.clear();
    reloadMeetings();
    if (m_services.memory)
        QCoro::connect(m_services.memory->refresh(), this, [] {});
    m_searchKey.reset();
    searchIfKeyChanged();
}

void MeetingsListViewModel::reloadMeetings()
{
    auto meetings = m_services.store.fetchMeetings();
    if (!meetings) {
        qCWarning(lcMeetingsList).noquote() << "No se pudo leer la lista de reuniones:" << meetings.error().description();
        return;
    }
    m_meetings = std::move(*meetings);
    const bool ready = std::any_of(m_meetings.begin(), m_meetings.end(),
                                   [](const auto& meeting) { return meeting->status == MeetingStatus::ready; });
    if (ready != m_showsAskAll) {
        m_showsAskAll = ready;
        Q_EMIT showsAskAllChanged();
    }
    rebuildRows();
}

void MeetingsListViewModel::rebuildRows()
{
    const QString query = trimmedQuery();
    std::vector<MeetingListModel::Row> rows;
    const auto rowOf = [this](const std::shared_ptr<Meeting>& meeting, std::optional<MeetingSearchHit> hit) {
        const bool localAudio = hasLocalAudio(*meeting, m_services.fileStore);
        return MeetingListModel::Row{meeting, MeetingCardData(MeetingCardContent::of(*meeting, localAudio)),
                                     facesOf(*meeting), std::move(hit)};
    };
    if (query.isEmpty()) {
        for (const auto& meeting : m_meetings) {
            if (isLive(*meeting))
                rows.push_back(rowOf(meeting, std::nullopt));
        }
    } else {
        std::map<QUuid, std::shared_ptr<Meeting>> live;
        for (const auto& meeting : m_meetings) {
            if (isLive(*meeting))
                live.emplace(meeting->id, meeting);
        }
        // One row per meeting, at its first hit, in the order of the ranking.
        for (const MeetingSearchHit& hit : m_searchHits) {
            const auto found = live.find(hit.meetingID);
            if (found == live.end())
                continue;
            rows.push_back(rowOf(found->second, hit));
            live.erase(found);
        }
    }

    QString content;
    if (m_meetings.empty())
        content = u"empty"_s;
    else if (!query.isEmpty() && rows.empty())
        content = m_searchedQuery == query ? u"noResults"_s : u"searching"_s;
    else
        content = u"list"_s;

    m_rows->setSelectedMeeting(m_selected);
    m_rows->reset(std::move(rows), query);
    // Also when the content stays: the trimmed text the placeholder names may have changed.
    m_content = content;
    Q_EMIT contentChanged();
}

SearchKey MeetingsListViewModel::searchKey() const
{
    SearchKey key{trimmedQuery(), std::nullopt};
    for (const auto& meeting : m_meetings) {
        if (!key.revision || meeting->updatedAt > *key.revision)
            key.revision = meeting->updatedAt;
    }
    return key;
}

void MeetingsListViewModel::searchIfKeyChanged()
{
    const SearchKey key = searchKey();
    if (m_searchKey && *m_searchKey == key)
        return;
    m_searchKey = key;
    // A newer key supersedes the run under way: its result is dropped when it comes.
    const quint64 run = ++m_searchRun;
    if (key.query.isEmpty()) {
        m_searchHits.clear();
        m_searchedQuery.clear();
        rebuildRows();
        return;
    }
    QCoro::connect(search(key, run), this, [] {});
}

QCoro::Task<> MeetingsListViewModel::search(SearchKey key, quint64 run)
{
    QPointer<MeetingsListViewModel> self(this);
    co_await m_sleep(searchDelay);
    if (!self || run != m_searchRun)
        co_return;
    std::vector<MeetingSearchHit> hits;
    if (m_services.memory)
        hits = co_await m_services.memory->search(key.query);
    if (!self || run != m_searchRun)
        co_return;
    m_searchHits = std::move(hits);
    m_searchedQuery = key.query;
    rebuildRows();
    Q_EMIT searchFinished();
}

std::shared_ptr<Meeting> MeetingsListViewModel::storedMeeting(const QUuid& id) const
{
    const auto found = std::find_if(m_meetings.begin(), m_meetings.end(),
                                    [&id](const auto& meeting) { return meeting->id == id; });
    return found != m_meetings.end() && isLive(**found) ? *found : nullptr;
}

void MeetingsListViewModel::select(int row)
{
    const auto meeting = m_rows->liveMeeting(row);
    m_selected = meeting ? std::optional(meeting->id) : std::nullopt;
    m_rows->setSelectedMeeting(m_selected);
}

void MeetingsListViewModel::open(int row)
{
    auto meeting = m_rows->liveMeeting(row);
    if (!meeting)
        return;
    select(row);
    openDetail(std::move(meeting), std::nullopt);
}

void MeetingsListViewModel::openDetail(std::shared_ptr<Meeting> meeting, std::optional<double> seconds)
{
    m_openedDetail = std::make_unique<MeetingDetailViewModel>(m_services, std::move(meeting), seconds);
    // The screen's links to other meetings (related meetings, minutes topics, moments an answer
    // cites) open that meeting in its place, once the link's own signal has returned.
    connect(m_openedDetail->tabs(), &MeetingDetailTabs::openMeetingRequested, this,
            &MeetingsListViewModel::openRequestedMeeting);
    connect(m_openedDetail->actions()->sheets(), &MeetingSheetHost::citedMomentRequested, this,
            [this](const QUuid& meetingID, double seconds) {
                QTimer::singleShot(0, this, [this, meetingID, seconds] {
                    if (auto cited = storedMeeting(meetingID))
                        openDetail(std::move(cited), seconds);
                });
            });
    Q_EMIT openedDetailChanged();
}

void MeetingsListViewModel::closeDetail()
{
    if (!m_openedDetail)
        return;
    m_openedDetail.reset();
    Q_EMIT openedDetailChanged();
}

void MeetingsListViewModel::requestDeletion(int row)
{
    setPendingDeletion(m_rows->liveMeeting(row));
}

void MeetingsListViewModel::setPendingDeletion(std::shared_ptr<Meeting> meeting)
{
    if (m_pendingDeletion == meeting)
        return;
    m_pendingDeletion = std::move(meeting);
    Q_EMIT pendingDeletionChanged();
}

void MeetingsListViewModel::confirmDeletion()
{
    const auto meeting = m_pendingDeletion;
    if (!meeting)
        return;
    if (isLive(*meeting) && m_actions.deleteMeeting) {
        const auto deleted = m_actions.deleteMeeting(meeting);
        if (!deleted) {
            qCWarning(lcMeetingsList).noquote() << "No se pudo borrar la reunión:" << deleted.error().description();
            // The record is gone but its folder stayed: say which, as the meeting leaves the list.
            if (deleted.error().code == StoreError::Code::fileStoreFailed && !isLive(*meeting))
                setDeletionError(tr("The meeting was deleted, but its files could not be removed. %1")
                                     .arg(deleted.error().detail));
            else
                setDeletionError(deleted.error().message());
        }
    }
    setPendingDeletion(nullptr);
}

void MeetingsListViewModel::cancelDeletion()
{
    setPendingDeletion(nullptr);
}

void MeetingsListViewModel::setDeletionError(const QString& message)
{
    if (m_deletionError == message)
        return;
    m_deletionError = message;
    Q_EMIT deletionErrorChanged();
}

void MeetingsListViewModel::dismissDeletionError()
{
    setDeletionError({});
}

void MeetingsListViewModel::recordFirstMeeting()
{
    if (m_actions.showRecordScreen)
        m_actions.showRecordScreen();
}

void MeetingsListViewModel::openAskAll()
{
    if (m_askingAll)
        return;
    m_askingAll = true;
    Q_EMIT askingAllChanged();
}

void MeetingsListViewModel::closeAskAll()
{
    if (!m_askingAll)
        return;
    m_askingAll = false;
    Q_EMIT askingAllChanged();
}

void MeetingsListViewModel::openMoment(const QString& meetingID, double seconds)
{
    closeAskAll();
    // A cited meeting deleted meanwhile opens nothing.
    if (auto meeting = storedMeeting(QUuid::fromString(meetingID)))
        openDetail(std::move(meeting), seconds);
}

void MeetingsListViewModel::openRequestedMeeting(const QUuid& meetingID)
{
    // After the work already queued, such as the navigation reset that came with the request.
    QTimer::singleShot(0, this, [this, meetingID] {
        if (auto meeting = storedMeeting(meetingID))
            openDetail(std::move(meeting), std::nullopt);
    });
}

bool MeetingsListViewModel::openMeetingForQuestions(const QUuid& meetingID)
{
    auto meeting = storedMeeting(meetingID);
    if (!meeting)
        return false;
    openDetail(std::move(meeting), std::nullopt);
    return true;
}

} // namespace tessaro
