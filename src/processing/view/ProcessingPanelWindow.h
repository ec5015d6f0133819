#pragma once

namespace tessaro {

/// The floating window that shows the processing panel's cards. Made once, on first need, then
/// only ordered in and out.
class ProcessingPanelWindow {
public:
    virtual ~ProcessingPanelWindow() = default;

    /// Shows the window in front of the others without taking the keyboard focus.
    virtual void orderFront() = 0;
    /// Hides the window; it stays ready to be shown again at the same place.
    virtual void orderOut() = 0;
    /// Closes the window as its close button does, so that it no longer keeps the application open.
    virtual void close() = 0;
    /// True while the window is shown.
    virtual bool isShown() const = 0;
};

} // namespace tessaro
