#include "processing/view/MeetingProcessingStages.h"

#include "processing/ProcessingCoordinator.h"
#include "store/Meeting.h"

namespace tessaro {

namespace {

bool isBeingProcessed(MeetingStatus status)
{
    return status == MeetingStatus::processingTranscription || status == MeetingStatus::processingAI;
}

} // namespace

MeetingProcessingStages::MeetingProcessingStages(ProcessingCoordinator& coordinator, std::shared_ptr<Meeting> meeting,
                                                 ProcessingStagesModel::Clock now, QObject* parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_meeting(std::move(meeting))
    , m_stages(std::move(now), this)
{
    const auto follow = [this](const QUuid& meetingID) {
        if (meetingID == m_meeting->id)
            refresh();
    };
    connect(&m_coordinator, &ProcessingCoordinator::snapshotChanged, this, follow);
    connect(&m_coordinator, &ProcessingCoordinator::startedAtChanged, this, follow);
    connect(&m_coordinator, &ProcessingCoordinator::tasksChanged, this, follow);
    refresh();
}

void MeetingProcessingStages::refresh()
{
    const QUuid meetingID = m_meeting->id;
    if (isBeingProcessed(m_meeting->status)) {
        std::optional<ProcessingSnapshot> snapshot = m_coordinator.snapshot(meetingID);
        if (!snapshot || isTerminal(snapshot->stage))
            snapshot = ProcessingSnapshot::fromStatus(m_meeting->status);
        m_stages.showSnapshot(*snapshot, false);
        m_stages.setStartedAt(m_coordinator.startedAt(meetingID));
        ProcessingStagesModel::Action cancel;
        if (m_coordinator.isProcessing(meetingID))
            cancel = [this, meetingID] { m_coordinator.cancel(meetingID); };
        m_stages.setOnCancel(std::move(cancel));
    } else {
        m_stages.showFailedMeeting(*m_meeting, false);
        m_stages.setStartedAt(std::nullopt);
        m_stages.setOnCancel({});
    }
    const bool hasRows = m_stages.rows()->rowCount() > 0;
    if (hasRows == m_hasRows)
        return;
    m_hasRows = hasRows;
    Q_EMIT hasRowsChanged();
}

} // namespace tessaro
