#include "app/MeetingsSection.h"

#include "app/FileReveal.h"
#include "meetingviews/FirstAppearanceSet.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tessaro {

using namespace Qt::StringLiterals;

MeetingsSection::MeetingsSection(AppState& appState, ProcessingCoordinator* processing,
                                 InterviewDocumentService* interviewDocuments, FirstAppearanceSet& entrances,
                                 MeetingsListViewModel::Sleep sleep, QObject* parent)
    : QObject(parent)
    , m_appState(appState)
{
    MeetingsListViewModel::Actions actions{
        [&appState](const std::shared_ptr<Meeting>& meeting) { return appState.deleteMeeting(meeting); },
        [&appState] { appState.setSidebarSelection(SidebarSection::record); },
        [&entrances] { return entrances.insert(u"meetings"_s); },
    };
    MeetingScreenServices services(appState.store(), appState.fileStore());
    services.processing = processing;
    services.memory = appState.memory();
    services.interviewDocuments = interviewDocuments;
    services.actions.exporter = &m_exports;
    services.actions.mail = m_email.get();
    services.actions.copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    services.actions.reveal = revealInFileManager;
    services.askRequest = {
        [&appState] { return appState.meetingAskToOpen(); },
        [&appState] { appState.setMeetingAskToOpen(std::nullopt); },
    };
    m_list = std::make_unique<MeetingsListViewModel>(std::move(services), std::move(actions), std::move(sleep));
    m_list->setSearchText(appState.meetingSearchText());
    connect(&appState, &AppState::meetingSearchTextChanged, this,
            [this] { m_list->setSearchText(m_appState.meetingSearchText()); });
    connect(&appState, &AppState::meetingToOpenChanged, this, &MeetingsSection::takeMeetingToOpen);
    connect(&appState, &AppState::meetingAskToOpenChanged, this, &MeetingsSection::takeMeetingAskToOpen);
    connect(&appState, &AppState::askAllMeetingsRequestChanged, this, &MeetingsSection::takeAskAllRequest);
    // Requests placed before the section existed are honoured too.
    takeMeetingToOpen();
    takeMeetingAskToOpen();
    takeAskAllRequest();
}

MeetingsSection::~MeetingsSection() = default;

void MeetingsSection::takeMeetingToOpen()
{
    const auto id = m_appState.meetingToOpen();
    if (!id)
        return;
    // Consumed whether or not the meeting exists, so that the same request can come again.
    m_appState.setMeetingToOpen(std::nullopt);
    m_list->openRequestedMeeting(*id);
}

void MeetingsSection::takeMeetingAskToOpen()
{
    const auto id = m_appState.meetingAskToOpen();
    if (!id)
        return;
    // A stored meeting keeps the request for its detail screen, which opens its questions.
    if (!m_list->openMeetingForQuestions(*id))
        m_appState.setMeetingAskToOpen(std::nullopt);
}

void MeetingsSection::takeAskAllRequest()
{
    if (!m_appState.askAllMeetingsRequest())
        return;
    m_appState.setAskAllMeetingsRequest(false);
    m_list->openAskAll();
}

} // namespace tessaro
