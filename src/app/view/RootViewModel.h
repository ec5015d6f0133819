#pragma once

#include "app/AppState.h"
#include "app/view/SidebarModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaro {

/// The main window's frame: the sidebar, the screen shown in the detail column and the search
/// field. Navigation lives in `AppState`, so anything that changes it navigates this window.
class RootViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")
    /// The central state the window reads and writes.
    Q_PROPERTY(tessaro::AppState* appState READ appState CONSTANT)
    /// The sections of the sidebar.
    Q_PROPERTY(tessaro::SidebarModel* sections READ sections CONSTANT)
    /// Which screen the detail column shows: "home", "meetings", "calendar", "record", "teams" or "settings".
    Q_PROPERTY(QString detailScreen READ detailScreen NOTIFY detailScreenChanged)
    /// The record button's symbol: "waveform" while recording, else "record.circle".
    Q_PROPERTY(QString recordSymbol READ recordSymbol NOTIFY recordSymbolChanged)
    /// Whether the detail column shows a page below its section's root, which Back leaves.
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)
    /// The sidebar's recording indicator: "" while no recording runs, else what it says.
    Q_PROPERTY(QString recordingStatus READ recordingStatus NOTIFY recordingStatusChanged)
    /// Whether the running recording is paused (the indicator stops pulsing).
    Q_PROPERTY(bool recordingPaused READ recordingPaused NOTIFY recordingStatusChanged)
    /// Shown above every section while the library is open for reading only because it is
    /// damaged; "" for a library that can be written.
    Q_PROPERTY(QString libraryNotice READ libraryNotice CONSTANT)

public:
    /// `quit` ends the application.
    RootViewModel(AppState& appState, bool showsTeams, std::function<void()> quit, QObject* parent = nullptr);

    AppState* appState() const { return &m_appState; }
    SidebarModel* sections() const { return m_sections; }
    QString detailScreen() const;
    QString recordSymbol() const;
    bool canGoBack() const;
    QString recordingStatus() const;
    bool recordingPaused() const;
    QString libraryNotice() const;

    /// Runs each time the window's content is put on screen: starts the imminent-event monitor
    /// unless it runs. Meetings left behind by an earlier run are recovered before any view exists.
    Q_INVOKABLE void start();
    /// The search field changed: a non-blank search shows the meetings list.
    Q_INVOKABLE void searchEdited(const QString& text);
    /// The sidebar's record button, and its recording indicator.
    Q_INVOKABLE void showRecordScreen();
    /// A sidebar row was chosen: shows its section, or returns the section already shown to its
    /// root page.
    Q_INVOKABLE void selectSection(const QString& section);
    /// Settings' Troubleshooting row.
    Q_INVOKABLE void openDiagnostics();
    /// Back, Escape or Alt+Left: leaves the page shown for the one it was opened from.
    Q_INVOKABLE void goBack();
    /// Ctrl+Q: quits at once, or asks first (`quitConfirmationRequested`) while a recording runs.
    Q_INVOKABLE void requestQuit();
    /// The user agreed to quit: a running recording is stopped and kept, then the application ends.
    Q_INVOKABLE void confirmQuit();

Q_SIGNALS:
    void detailScreenChanged();
    void recordSymbolChanged();
    void canGoBackChanged();
    void recordingStatusChanged();
    /// Quitting would end a running recording: the window asks the user first.
    void quitConfirmationRequested();

private:
    AppState& m_appState;
    SidebarModel* m_sections;
    bool m_showsTeams;
    std::function<void()> m_quit;
};

} // namespace tessaro
