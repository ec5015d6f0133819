#pragma once

#include "app/AppState.h"
#include "app/view/SidebarModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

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

public:
    RootViewModel(AppState& appState, bool showsTeams, QObject* parent = nullptr);

    AppState* appState() const { return &m_appState; }
    SidebarModel* sections() const { return m_sections; }
    QString detailScreen() const;
    QString recordSymbol() const;

    /// Runs each time the window's content is put on screen: recovers meetings left behind by
    /// an earlier run and starts the imminent-event monitor unless it runs.
    Q_INVOKABLE void start();
    /// The search field changed: a non-blank search shows the meetings list.
    Q_INVOKABLE void searchEdited(const QString& text);
    /// The sidebar's record button.
    Q_INVOKABLE void showRecordScreen();

Q_SIGNALS:
    void detailScreenChanged();
    void recordSymbolChanged();

private:
    AppState& m_appState;
    SidebarModel* m_sections;
    bool m_showsTeams;
};

} // namespace tessaro
