#include "meetings/view/MeetingDetailTabs.h"

#include "processing/ProcessingCoordinator.h"

namespace tessaro {

namespace {

SpeakerRecognitionService* speakerRecognition(ProcessingCoordinator* processing)
{
    return processing ? processing->services().speakerRecognition : nullptr;
}

} // namespace

MeetingDetailTabs::MeetingDetailTabs(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                     ProcessingCoordinator* processing, MeetingMemoryService* memory,
                                     std::function<QDateTime()> now, QObject* parent)
    : QObject(parent)
    , m_speakerActions(meeting, store, speakerRecognition(processing))
    , m_summary(meeting, store, memory, now)
    , m_transcript(meeting, store, m_speakerActions, processing, now)
    , m_speakerSuggestions(meeting, store)
    , m_minutesLanguageNotice(meeting, store)
{
    connect(&m_speakerActions, &MeetingSpeakerActions::actionFailed, this, &MeetingDetailTabs::actionFailed);
    connect(&m_transcript, &TranscriptTabModel::playRequested, this, &MeetingDetailTabs::playRequested);
    connect(m_summary.related(), &RelatedMeetingsModel::openMeetingRequested, this,
            &MeetingDetailTabs::openMeetingRequested);
    connect(&m_minutesLanguageNotice, &MinutesLanguageNoticeModel::translateRequested, this,
            &MeetingDetailTabs::translateRequested);
    connect(&m_transcript, &TranscriptTabModel::transcriptEdited, this, &MeetingDetailTabs::translationOutdated);
    connect(&m_summary, &SummaryTabModel::summaryEdited, this, &MeetingDetailTabs::translationOutdated);
}

} // namespace tessaro
