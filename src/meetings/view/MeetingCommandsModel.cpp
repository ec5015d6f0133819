#include "meetings/view/MeetingCommandsModel.h"

#include "meetings/view/MeetingDetailViewModel.h"
#include "processing/ProcessingCoordinator.h"
#include "store/Meeting.h"

namespace tessaro {

MeetingCommandsModel::MeetingCommandsModel(MeetingDetailViewModel& screen, QObject* parent)
    : QObject(parent)
    , m_screen(screen)
{
    connect(&m_screen, &MeetingDetailViewModel::meetingUpdated, this, &MeetingCommandsModel::menusChanged);
}

void MeetingCommandsModel::setTeamTemplatesAvailable(std::function<bool()> available)
{
    m_teamTemplatesAvailable = std::move(available);
    Q_EMIT menusChanged();
}

MeetingCommandFacts MeetingCommandsModel::facts() const
{
    const Meeting& meeting = *m_screen.meeting();
    const ProcessingCoordinator* processing = m_screen.services().processing;
    MeetingCommandFacts facts;
    facts.status = meeting.status;
    facts.hasSegments = !meeting.segments().empty();
    facts.hasSummaryRecord = bool(meeting.summary);
    facts.hasMinutesRecord = bool(meeting.minutes);
    facts.isInterview = meeting.isInterview;
    facts.isRunning = m_screen.isRunning();
    facts.canRetranscribe = processing && processing->canRetranscribe(meeting);
    facts.canIdentifySpeakers = processing && processing->canIdentifySpeakers(meeting);
    facts.canUseTeamTemplates = m_teamTemplatesAvailable && m_teamTemplatesAvailable();
    return facts;
}

MeetingCommandMenus MeetingCommandsModel::menus() const
{
    return meetingCommandMenus(facts());
}

bool MeetingCommandsModel::isInterview() const
{
    return m_screen.meeting()->isInterview;
}

void MeetingCommandsModel::requestRegenerate()
{
    m_screen.requestRegenerate();
}

void MeetingCommandsModel::requestRetranscribe()
{
    m_screen.requestRetranscribe();
}

void MeetingCommandsModel::editSummary()
{
    if (m_screen.meeting()->summary)
        Q_EMIT summaryEditRequested();
}

void MeetingCommandsModel::editMinutes()
{
    if (m_screen.meeting()->minutes)
        Q_EMIT minutesEditRequested();
}

void MeetingCommandsModel::regenerateWithTemplate()
{
    Q_EMIT templateRegenerateRequested();
}

void MeetingCommandsModel::identifySpeakers()
{
    m_screen.selectTab(MeetingDetailTab::transcript);
    if (ProcessingCoordinator* processing = m_screen.services().processing)
        processing->identifySpeakers(m_screen.meeting());
}

void MeetingCommandsModel::setInterview(bool on)
{
    const auto& meeting = m_screen.meeting();
    if (meeting->isInterview != on) {
        meeting->set(&Meeting::isInterview, on);
        meeting->set(&Meeting::updatedAt, m_screen.services().now());
        // A failed save keeps the switch on the meeting; the next save writes it.
        if (!m_screen.services().store.save())
            m_screen.refresh();
    }
    if (on)
        m_screen.selectTab(MeetingDetailTab::interview);
    Q_EMIT menusChanged();
}

} // namespace tessaro
