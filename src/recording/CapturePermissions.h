#pragma once

#include "recording/CaptureError.h"

namespace tessaro {

/// Answers whether the user allowed what a capture needs.
class CapturePermissions {
public:
    virtual ~CapturePermissions() = default;

    /// True when `permission` is granted now.
    virtual bool isGranted(AppPermission permission) const = 0;
};

} // namespace tessaro
