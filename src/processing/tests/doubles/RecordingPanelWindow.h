#pragma once

#include "processing/view/ProcessingPanelWindow.h"

namespace tessaro {

/// A panel window that only counts what it was asked to do.
class RecordingPanelWindow : public ProcessingPanelWindow {
public:
    void orderFront() override
    {
        ++frontRequests;
        shown = true;
    }
    void orderOut() override
    {
        ++outRequests;
        shown = false;
    }
    void close() override { orderOut(); }
    bool isShown() const override { return shown; }

    int frontRequests = 0;
    int outRequests = 0;
    bool shown = false;
};

} // namespace tessaro
