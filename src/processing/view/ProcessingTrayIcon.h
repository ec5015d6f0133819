#pragma once

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickWindow;
class QSystemTrayIcon;

namespace tessaro {

class ProcessingPanelController;

/// The tray icon of the meetings being processed: shown while the processing panel tracks a meeting,
/// a ring of their average progress; clicking it opens a popup with the panel's cards and a button
/// that brings the panel back. Needs a QApplication and a tray host (`available()`).
class ProcessingTrayIcon : public QObject {
    Q_OBJECT

public:
    ProcessingTrayIcon(QQmlEngine& engine, ProcessingPanelController& controller, QObject* parent = nullptr);
    ~ProcessingTrayIcon() override;

    /// True when this process can show a tray icon: a widgets application and a tray host on the desktop.
    static bool available();

    /// Opens the popup near the icon, or closes it when it is open.
    void togglePopup();

private:
    void refresh();
    void placePopup();

    QQmlEngine& m_engine;
    ProcessingPanelController& m_controller;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::unique_ptr<QQuickWindow> m_popup;
};

} // namespace tessaro
