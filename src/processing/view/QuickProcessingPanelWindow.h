#pragma once

#include "processing/view/ProcessingPanelWindow.h"

#include <QPointer>

#include <memory>

class QQmlEngine;
class QQuickWindow;
class QSettings;

namespace tessaro {

class ProcessingPanelController;

/// The processing panel as a Qt Quick tool window: on top of the others, never taking the focus,
/// at the top right of the screen the first time and where the user left it afterwards (remembered
/// under "ProcessingPanel" where the window system lets applications place their windows).
class QuickProcessingPanelWindow : public ProcessingPanelWindow {
public:
    /// The setting that remembers where the panel was left.
    static const QString frameKey;

    QuickProcessingPanelWindow(QQmlEngine& engine, ProcessingPanelController& controller, QSettings& defaults);
    ~QuickProcessingPanelWindow() override;

    void orderFront() override;
    void orderOut() override;
    void close() override;
    bool isShown() const override;

    /// The window, for the application and tests; null when its QML did not load.
    QQuickWindow* window() const { return m_window.get(); }

    /// True when the window system honours the positions applications give their windows (X11, not Wayland).
    static bool windowSystemPlacesWindows();

private:
    void place();
    void rememberPlace();

    QSettings& m_defaults;
    std::unique_ptr<QQuickWindow> m_window;
    bool m_placed = false;
};

} // namespace tessaro
