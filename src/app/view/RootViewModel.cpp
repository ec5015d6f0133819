#include "app/view/RootViewModel.h"

namespace tessaro {

using namespace Qt::StringLiterals;

RootViewModel::RootViewModel(AppState& appState, bool showsTeams, std::function<void()> quit, QObject* parent)
    : QObject(parent)
    , m_appState(appState)
    , m_sections(new SidebarModel(showsTeams, this))
    , m_showsTeams(showsTeams)
    , m_quit(std::move(quit))
{
    connect(&m_appState, &AppState::sidebarSelectionChanged, this, &RootViewModel::detailScreenChanged);
    connect(&m_appState, &AppState::sidebarSelectionChanged, this, &RootViewModel::canGoBackChanged);
    connect(&m_appState, &AppState::settingsPageChanged, this, &RootViewModel::canGoBackChanged);
    connect(&m_appState, &AppState::isRecordingChanged, this, &RootViewModel::recordSymbolChanged);
    connect(&m_appState, &AppState::isRecordingChanged, this, &RootViewModel::recordingStatusChanged);
}

QString RootViewModel::detailScreen() const
{
    const auto selection = m_appState.sidebarSelection();
    if (!selection || (*selection == SidebarSection::teams && !m_showsTeams))
        return rawValue(SidebarSection::home);
    return rawValue(*selection);
}

QString RootViewModel::recordSymbol() const
{
    return m_appState.isRecording() ? u"waveform"_s : u"record.circle"_s;
}

bool RootViewModel::canGoBack() const
{
    return detailScreen() == rawValue(SidebarSection::settings) && m_appState.settingsPage() != SettingsPage::overview;
}

QString RootViewModel::recordingStatus() const
{
    if (!m_appState.isRecording())
        return {};
    return recordingPaused() ? tr("Recording paused") : tr("Recording");
}

bool RootViewModel::recordingPaused() const
{
    const RecordingSessionState* session = m_appState.activeRecording();
    return m_appState.isRecording() && session && session->phase() == RecordingSessionState::Phase::paused;
}

QString RootViewModel::libraryNotice() const
{
    // The interactive application opens its library read-only only when it found it damaged.
    if (!m_appState.store().context().isReadOnly())
        return {};
    return tr("Your meeting library is damaged, so Velmora opened it for reading only. You can look at your "
              "meetings, but nothing is saved until the library is repaired or replaced. Keep a copy of it first.");
}

void RootViewModel::start()
{
    m_appState.startEventMonitor();
}

void RootViewModel::searchEdited(const QString& text)
{
    m_appState.setMeetingSearchText(text);
    if (text.trimmed().isEmpty())
        return; // clearing the search never changes the section
    m_appState.setSidebarSelection(SidebarSection::meetings);
}

void RootViewModel::showRecordScreen()
{
    m_appState.setSidebarSelection(SidebarSection::record);
}

void RootViewModel::selectSection(const QString& section)
{
    const auto chosen = fromRawValue<SidebarSection>(section);
    if (!chosen)
        return;
    if (chosen == m_appState.sidebarSelection())
        m_appState.resetNavigation();
    else
        m_appState.setSidebarSelection(chosen);
}

void RootViewModel::openDiagnostics()
{
    m_appState.setSidebarSelection(SidebarSection::settings);
    m_appState.setSettingsPage(SettingsPage::diagnostics);
}

void RootViewModel::goBack()
{
    if (canGoBack())
        m_appState.setSettingsPage(SettingsPage::overview);
}

void RootViewModel::requestQuit()
{
    if (m_appState.isRecording()) {
        Q_EMIT quitConfirmationRequested();
        return;
    }
    m_quit();
}

void RootViewModel::confirmQuit()
{
    if (RecordingSessionState* session = m_appState.activeRecording(); session && m_appState.isRecording())
        session->stop();
    m_quit();
}

} // namespace tessaro
