#pragma once

#include "recording/CapturePermissions.h"

namespace tessaro::testing {

/// `CapturePermissions` with answers the test sets.
class FixedCapturePermissions final : public CapturePermissions {
public:
    bool microphone = true;
    bool systemAudio = true;

    bool isGranted(AppPermission permission) const override
    {
        switch (permission) {
        case AppPermission::microphone:
            return microphone;
        case AppPermission::systemAudio:
            return systemAudio;
        case AppPermission::speechRecognition:
        case AppPermission::calendar:
            return true;
        }
        return false;
    }
};

} // namespace tessaro::testing
