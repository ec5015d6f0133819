#include "meetings/view/MeetingDetailViewModel.h"

#include "meetings/MeetingDetailActions.h"
#include "meetings/MeetingTabEmptyState.h"
#include "meetings/view/MeetingCountsRow.h"
#include "meetings/view/MeetingPlayback.h"
#include "meetings/view/TimelineTabModel.h"
#include "meetings/view/MeetingScreenActions.h"
#include "processing/MeetingProcessor.h"
#include "processing/ProcessingCoordinator.h"
#include "processing/redaction/MeetingRedactionLedger.h"
#include "processing/view/MeetingProcessingStages.h"
#include "processing/view/ProcessingCompletionAnnouncer.h"
#include "store/Meeting.h"
#include "transcription/view/RetranscribeSheetModel.h"

namespace tessaro {

MeetingDetailViewModel::MeetingDetailViewModel(MeetingScreenServices services, std::shared_ptr<Meeting> meeting,
                                               std::optional<double> initialSeek, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_meeting(std::move(meeting))
    , m_initialSeek(initialSeek)
    , m_completion(std::make_unique<ProcessingCompletionAnnouncer>())
{
    Q_ASSERT(m_meeting);
    const QUuid id = m_meeting->id;
    m_tabs = std::make_unique<MeetingDetailTabs>(m_meeting, m_services.store, m_services.processing,
                                                 m_services.memory, m_services.now);
    connect(m_tabs.get(), &MeetingDetailTabs::actionFailed, this, &MeetingDetailViewModel::reportActionError);
    connect(m_tabs.get(), &MeetingDetailTabs::playRequested, this, &MeetingDetailViewModel::playRequested);
    m_deliverables = std::make_unique<MeetingDeliverableTabs>(m_meeting, m_services.store, m_services.fileStore,
                                                              m_services.processing, m_services.now);
    connect(m_deliverables.get(), &MeetingDeliverableTabs::actionFailed, this,
            &MeetingDetailViewModel::reportActionError);
    connect(m_deliverables.get(), &MeetingDeliverableTabs::playRequested, this,
            &MeetingDetailViewModel::playRequested);
    connect(m_tabs.get(), &MeetingDetailTabs::translateRequested, this, [this] { setShowingTranslate(true); });
    // The minutes' topics link to the other meetings the summary's related meetings found.
    m_deliverables->setRelated(m_tabs->summary()->related());
    connect(this, &MeetingDetailViewModel::focusedSegmentIDChanged, m_tabs.get(),
            [this] { m_tabs->transcript()->focusSegment(focusedSegmentID()); });
    connect(&m_services.store.context(), &ModelContext::meetingChanged, this, [this, id](const QUuid& changed) {
        if (changed == id)
            refresh();
    });
    if (m_services.processing) {
        m_stages = std::make_unique<MeetingProcessingStages>(*m_services.processing, m_meeting, m_services.now);
        connect(m_services.processing, &ProcessingCoordinator::tasksChanged, this, [this, id](const QUuid& changed) {
            if (changed == id)
                refresh();
        });
    }
    m_playback = std::make_unique<MeetingPlayback>(m_meeting, m_services.store.context(), m_services.fileStore,
                                                   m_services.makePlaybackEngine);
    connect(this, &MeetingDetailViewModel::playRequested, m_playback.get(), &MeetingPlayback::playFrom);
    connect(this, &MeetingDetailViewModel::playbackStopRequested, m_playback.get(), &MeetingPlayback::discardPlayer);
    connect(m_playback.get(), &MeetingPlayback::failed, this, &MeetingDetailViewModel::reportActionError);
    connect(m_playback.get(), &MeetingPlayback::momentsRequested, this, [this] { selectTab(QStringLiteral("moments")); });
    // Moments and cited lines offer playback only while the recording is here to play.
    m_deliverables->setPlayable(m_playback->audioAvailable());
    connect(m_playback.get(), &MeetingPlayback::recordingChanged, this,
            [this] { m_deliverables->setPlayable(m_playback->audioAvailable()); });
    m_interview = std::make_unique<InterviewPaneModel>(m_meeting, m_services.store, m_services.interviewDocuments,
                                                       m_services.now);
    m_interview->setCanPlay(m_playback->audioAvailable());
    connect(m_playback.get(), &MeetingPlayback::recordingChanged, this,
            [this] { m_interview->setCanPlay(m_playback->audioAvailable()); });
    connect(m_interview.get(), &InterviewPaneModel::playRequested, this, &MeetingDetailViewModel::playRequested);
    m_timeline = std::make_unique<TimelineTabModel>(m_meeting, m_services.store.context(), *m_playback);
    m_counts = std::make_unique<MeetingCountsRow>(m_meeting, m_services.store.context());
    m_errorDetailSeen = m_meeting->errorDetailStorage;
    m_updatedAtSeen = m_meeting->updatedAt;
    m_shownTab = displayedTab();
    m_completion->observe({id, m_meeting->status});
    m_actions = new MeetingScreenActions(*this, m_services.actions, this);
    refresh();
}

MeetingDetailViewModel::~MeetingDetailViewModel()
{
    // The parts below die before this object: a view still showing them lets go first.
    Q_EMIT closing();
}

bool MeetingDetailViewModel::isAvailable() const
{
    return m_meeting->isInContext();
}

QString MeetingDetailViewModel::title() const
{
    return m_meeting->title;
}

QString MeetingDetailViewModel::status() const
{
    return rawValue(m_meeting->status);
}

bool MeetingDetailViewModel::isRunning() const
{
    return m_services.processing && m_services.processing->isProcessing(m_meeting->id);
}

bool MeetingDetailViewModel::isMinutesPending() const
{
    return isAvailable() && m_meeting->isMinutesPending();
}

bool MeetingDetailViewModel::hasSegments() const
{
    return isAvailable() && !m_meeting->segmentsStorage.empty();
}

QStringList MeetingDetailViewModel::availableTabs() const
{
    QStringList names;
    if (isAvailable()) {
        for (const MeetingDetailTab tab : availableMeetingDetailTabs(*m_meeting))
            names.append(rawValue(tab));
    }
    return names;
}

QStringList MeetingDetailViewModel::availableTabTitles() const
{
    QStringList titles;
    if (isAvailable()) {
        for (const MeetingDetailTab tab : availableMeetingDetailTabs(*m_meeting))
            titles.append(meetingDetailTabTitle(tab));
    }
    return titles;
}

MeetingDetailTab MeetingDetailViewModel::displayedTab() const
{
    return isAvailable() ? displayedMeetingDetailTab(*m_meeting, m_selectedTab) : MeetingDetailTab::summary;
}

bool MeetingDetailViewModel::tabIsEmpty() const
{
    return isAvailable() && meetingTabEmptyState(*m_meeting, displayedTab()).has_value();
}

QString MeetingDetailViewModel::emptySymbol() const
{
    const auto empty = isAvailable() ? meetingTabEmptyState(*m_meeting, displayedTab()) : std::nullopt;
    return empty ? empty->symbol : QString();
}

QString MeetingDetailViewModel::emptyTitle() const
{
    const auto empty = isAvailable() ? meetingTabEmptyState(*m_meeting, displayedTab()) : std::nullopt;
    return empty ? empty->title : QString();
}

QString MeetingDetailViewModel::emptyMessage() const
{
    const auto empty = isAvailable() ? meetingTabEmptyState(*m_meeting, displayedTab()) : std::nullopt;
    return empty ? empty->message : QString();
}

void MeetingDetailViewModel::selectTab(const QString& tab)
{
    if (const auto chosen = fromRawValue<MeetingDetailTab>(tab))
        selectTab(*chosen);
}

void MeetingDetailViewModel::selectTab(MeetingDetailTab tab)
{
    if (tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    Q_EMIT selectedTabChanged();
    refresh();
}

QString MeetingDetailViewModel::focusedSegmentID() const
{
    return m_focusedSegment ? m_focusedSegment->toString(QUuid::WithoutBraces) : QString();
}

void MeetingDetailViewModel::setFocusedSegment(std::optional<QUuid> segment)
{
    if (segment == m_focusedSegment)
        return;
    m_focusedSegment = segment;
    Q_EMIT focusedSegmentIDChanged();
}

bool MeetingDetailViewModel::showsSpeakerSuggestions() const
{
    const bool settled = m_meeting->status == MeetingStatus::ready || m_meeting->status == MeetingStatus::failed;
    return isAvailable() && settled && m_speakerSuggestions.rowCount() > 0;
}

MeetingStatusContent MeetingDetailViewModel::statusContent() const
{
    if (!isAvailable())
        return MeetingStatusContent::normal;
    return meetingStatusContent(*m_meeting, isRunning(), displayedTab());
}

QString MeetingDetailViewModel::failureMessage() const
{
    return isAvailable() ? meetingFailureMessage(*m_meeting) : QString();
}

QString MeetingDetailViewModel::aiPendingReason() const
{
    return m_meeting->aiPendingReason.value_or(QString());
}

QString MeetingDetailViewModel::failureReason() const
{
    return m_meeting->failureReason.value_or(QString());
}

bool MeetingDetailViewModel::hasLocalAudio() const
{
    return isAvailable() && tessaro::hasLocalAudio(*m_meeting, m_services.fileStore);
}

bool MeetingDetailViewModel::canRetranscribe() const
{
    return isAvailable() && m_services.processing && m_services.processing->canRetranscribe(*m_meeting);
}

bool MeetingDetailViewModel::canAsk() const
{
    return isAvailable() && meetingToolbarItems(*m_meeting).ask;
}

bool MeetingDetailViewModel::offersDeliverableCommands() const
{
    return isAvailable() && meetingToolbarItems(*m_meeting).deliverableCommands;
}

bool MeetingDetailViewModel::canRegenerate() const
{
    return isAvailable() && canRegenerateMeeting(*m_meeting, isRunning());
}

void MeetingDetailViewModel::setFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT presentationChanged();
}

void MeetingDetailViewModel::setConfirmDelete(bool shown)
{
    setFlag(m_confirmDelete, shown);
}

void MeetingDetailViewModel::setConfirmRegenerate(bool shown)
{
    setFlag(m_confirmRegenerate, shown);
}

void MeetingDetailViewModel::setAsking(bool shown)
{
    setFlag(m_asking, shown);
}

void MeetingDetailViewModel::setShowingTranslate(bool shown)
{
    setFlag(m_showingTranslate, shown);
}

void MeetingDetailViewModel::reportActionError(const QString& message)
{
    m_actionError = message;
    Q_EMIT actionErrorChanged();
}

void MeetingDetailViewModel::dismissActionError()
{
    if (!m_actionError)
        return;
    m_actionError.reset();
    Q_EMIT actionErrorChanged();
}

void MeetingDetailViewModel::setRemindersNotice(const QString& notice)
{
    if (notice == m_remindersNotice)
        return;
    m_remindersNotice = notice;
    Q_EMIT remindersNoticeChanged();
}

void MeetingDetailViewModel::setDeniedAccess(const QString& target)
{
    if (target == m_deniedAccess)
        return;
    m_deniedAccess = target;
    Q_EMIT deniedAccessChanged();
}

void MeetingDetailViewModel::appear()
{
    applyInitialSeekIfNeeded();
    openAskIfRequested();
}

void MeetingDetailViewModel::disappear()
{
    Q_EMIT playbackStopRequested();
}

void MeetingDetailViewModel::applyInitialSeekIfNeeded()
{
    if (!m_initialSeek || m_appliedInitialSeek || !isAvailable())
        return;
    m_appliedInitialSeek = true;
    const double seconds = *m_initialSeek;
    selectTab(MeetingDetailTab::transcript);
    // The latest segment that has started by half a second after the moment, else the first one.
    const auto segments = m_meeting->orderedSegments();
    const auto started = std::find_if(segments.rbegin(), segments.rend(),
                                      [seconds](const auto& segment) { return segment->startTime <= seconds + 0.5; });
    if (started != segments.rend())
        setFocusedSegment((*started)->id);
    else if (!segments.empty())
        setFocusedSegment(segments.front()->id);
    else
        setFocusedSegment(std::nullopt);
    if (hasLocalAudio())
        Q_EMIT playRequested(seconds);
}

void MeetingDetailViewModel::openAskIfRequested()
{
    if (!isAvailable() || m_services.askRequest.pending() != m_meeting->id)
        return;
    m_services.askRequest.clear();
    setAsking(true);
}

void MeetingDetailViewModel::refresh()
{
    if (isAvailable()) {
        m_header = meetingHeaderTexts(*m_meeting, redactedItemCount(*m_meeting));
        m_statusTag = MeetingStatusTag::of(m_meeting->status, m_meeting->isMinutesPending());
        m_faces = meetingFaces(*m_meeting);
        m_speakerSuggestions.setSuggestions(m_meeting->pendingSpeakerSuggestions());
        if (m_stages)
            m_stages->refresh();
        m_completion->observe({m_meeting->id, m_meeting->status});
        if (m_meeting->errorDetailStorage != m_errorDetailSeen) {
            m_errorDetailSeen = m_meeting->errorDetailStorage;
            if (std::exchange(m_copiedErrorDetail, false))
                Q_EMIT copiedErrorDetailChanged();
        }
    }
    Q_EMIT meetingUpdated();
    if (const MeetingDetailTab shown = displayedTab(); shown != m_shownTab) {
        m_shownTab = shown;
        Q_EMIT displayedTabChanged();
    }
    if (isAvailable() && m_meeting->updatedAt != m_updatedAtSeen) {
        m_updatedAtSeen = m_meeting->updatedAt;
        Q_EMIT updatedAtChanged();
    }
}

} // namespace tessaro
