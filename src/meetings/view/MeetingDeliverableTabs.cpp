#include "meetings/view/MeetingDeliverableTabs.h"

#include "meetings/view/ActionItemsTabModel.h"
#include "meetings/view/DecisionsTabModel.h"
#include "meetings/view/InsightsTabModel.h"
#include "meetings/view/KeyPointsPaneModel.h"
#include "meetings/view/MinutesTabModel.h"
#include "meetings/view/MomentsTabModel.h"
#include "meetings/view/SpeakersFailureNoticeModel.h"
#include "processing/MeetingProcessor.h"
#include "processing/ProcessingCoordinator.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

namespace tessaro {

MeetingDeliverableTabs::MeetingDeliverableTabs(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                               FileStore fileStore, ProcessingCoordinator* processing,
                                               std::function<QDateTime()> now, QObject* parent)
    : QObject(parent)
    , m_meeting(std::move(meeting))
    , m_store(store)
    , m_fileStore(std::move(fileStore))
    , m_processing(processing)
    , m_now(std::move(now))
    , m_playable(hasLocalAudio(*m_meeting, m_fileStore))
    , m_insights(new InsightsTabModel(*this))
    , m_moments(new MomentsTabModel(*this))
    , m_minutes(new MinutesTabModel(*this))
    , m_actionItems(new ActionItemsTabModel(*this))
    , m_decisions(new DecisionsTabModel(*this))
    , m_keyPoints(new KeyPointsPaneModel(*this))
    , m_speakersNotice(new SpeakersFailureNoticeModel(*this))
{
    const QUuid id = m_meeting->id;
    const auto refreshFor = [this, id](const QUuid& changed) {
        if (changed == id)
            refresh();
    };
    connect(&m_store.context(), &ModelContext::meetingChanged, this, refreshFor);
    if (m_processing)
        connect(m_processing, &ProcessingCoordinator::tasksChanged, this, refreshFor);
    refresh();
}

MeetingDeliverableTabs::~MeetingDeliverableTabs() = default;

void MeetingDeliverableTabs::setTranslation(std::optional<MeetingTranslation> translation)
{
    // A running translation reports its progress often; the sections change only with the texts.
    if (translation == m_translation)
        return;
    m_translation = std::move(translation);
    refresh();
}

void MeetingDeliverableTabs::setPlayable(bool playable)
{
    if (m_playable == playable)
        return;
    m_playable = playable;
    Q_EMIT stateChanged();
    refresh();
}

void MeetingDeliverableTabs::setCanSendToCalendar(bool can)
{
    if (m_canSendToCalendar == can)
        return;
    m_canSendToCalendar = can;
    Q_EMIT stateChanged();
}

void MeetingDeliverableTabs::setSendingToCalendar(bool sending)
{
    if (m_sendingToCalendar == sending)
        return;
    m_sendingToCalendar = sending;
    Q_EMIT stateChanged();
}

void MeetingDeliverableTabs::setRelated(RelatedMeetingsModel* related)
{
    if (m_related == related)
        return;
    if (m_related)
        disconnect(m_related, nullptr, this, nullptr);
    m_related = related;
    if (m_related) {
        connect(m_related, &RelatedMeetingsModel::memoryChanged, this, [this] {
            if (m_meeting->isInContext())
                m_minutes->refresh();
        });
    }
    refresh();
}

std::optional<TopicLink> MeetingDeliverableTabs::topicLink(const QUuid& topicID) const
{
    return m_related ? m_related->topicLink(topicID) : std::nullopt;
}

void MeetingDeliverableTabs::openRelatedMeeting(const QString& meetingID)
{
    if (m_related)
        m_related->open(meetingID);
}

void MeetingDeliverableTabs::saveEdit(const std::vector<std::shared_ptr<Record>>& edited)
{
    m_meeting->set(&Meeting::updatedAt, m_now());
    if (auto saved = m_store.save(); !saved) {
        // Nothing the screen shows may differ from what is stored: the edit is undone.
        for (const auto& record : edited)
            record->discardChanges();
        m_meeting->discardChanges();
        Q_EMIT actionFailed(saved.error().message());
        refresh();
    }
}

void MeetingDeliverableTabs::play(double seconds)
{
    if (m_playable)
        Q_EMIT playRequested(seconds);
}

void MeetingDeliverableTabs::refresh()
{
    // A deleted meeting keeps its last contents until the screen closes.
    if (!m_meeting->isInContext())
        return;
    m_insights->refresh();
    m_moments->refresh();
    m_minutes->refresh();
    m_actionItems->refresh();
    m_decisions->refresh();
    m_keyPoints->refresh();
    m_speakersNotice->refresh();
}

} // namespace tessaro
