#pragma once

#include "recording/CaptureError.h"

#include <QString>

#include <expected>
#include <optional>

namespace tessaro {

/// Free bytes a recording needs on the volume of the recordings folder to start.
inline constexpr qint64 minimumFreeBytesForRecording = 524'288'000;

/// Fails with `noDiskSpace` when fewer than the minimum bytes are available; an unknown
/// amount passes, so that an unreadable volume never blocks a recording.
std::expected<void, CaptureError> checkFreeSpaceForRecording(std::optional<qint64> availableBytes);

/// The bytes available to this user on the volume holding `path`, absent when unreadable.
std::optional<qint64> availableBytes(const QString& path);

} // namespace tessaro
