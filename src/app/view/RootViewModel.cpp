#include "app/view/RootViewModel.h"

namespace tessaro {

using namespace Qt::StringLiterals;

RootViewModel::RootViewModel(AppState& appState, bool showsTeams, QObject* parent)
    : QObject(parent)
    , m_appState(appState)
    , m_sections(new SidebarModel(showsTeams, this))
    , m_showsTeams(showsTeams)
{
    connect(&m_appState, &AppState::sidebarSelectionChanged, this, &RootViewModel::detailScreenChanged);
    connect(&m_appState, &AppState::isRecordingChanged, this, &RootViewModel::recordSymbolChanged);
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

void RootViewModel::start()
{
    m_appState.recoverInterruptedRecordings();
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

} // namespace tessaro
