#pragma once

#include "app/AppState.h"
#include "app/MeetingDocumentExports.h"
#include "meetings/list/MeetingsListViewModel.h"
#include "platform/EmailService.h"

#include <QObject>

#include <memory>

namespace tessaro {

class FirstAppearanceSet;
class InterviewDocumentService;
class ProcessingCoordinator;

/// The meetings section of the main window: its list, fed with the window's search text, and the
/// requests other screens place in the central state to open a meeting, to ask about one meeting
/// or to ask about all meetings, each taken as it comes.
class MeetingsSection : public QObject {
    Q_OBJECT

public:
    /// `interviewDocuments` writes the interview documents the screens ask for; none without a model runtime.
    MeetingsSection(AppState& appState, ProcessingCoordinator* processing,
                    InterviewDocumentService* interviewDocuments, FirstAppearanceSet& entrances,
                    MeetingsListViewModel::Sleep sleep, QObject* parent = nullptr);
    ~MeetingsSection() override;

    MeetingsListViewModel* list() const { return m_list.get(); }

private:
    void takeMeetingToOpen();
    void takeMeetingAskToOpen();
    void takeAskAllRequest();

    AppState& m_appState;
    const std::unique_ptr<EmailService> m_email = makeDesktopEmailService();
    MeetingDocumentExports m_exports;
    std::unique_ptr<MeetingsListViewModel> m_list;
};

} // namespace tessaro
