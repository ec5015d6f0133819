#pragma once

#include "recording/AudioCaptureService.h"
#include "recording/AudioInputDevices.h"
#include "recording/CapturePermissions.h"
#include "recording/CaptureError.h"
#include "recording/CaptureRecords.h"
#include "recording/MicrophoneCapture.h"
#include "recording/MicrophoneLevelSource.h"
#include "recording/SystemAudioCapture.h"

#include <expected>
#include <memory>

namespace tessaro {

/// A microphone capture through the sound server, writing "mic.caf" into `directory`.
/// `preferredDeviceUID` empty or unknown means the default input. Fails with `writerFailed`.
std::expected<std::unique_ptr<MicrophoneCapture>, CaptureError>
makeMicrophoneCapture(const QString& directory, AudioQuality quality, const QString& preferredDeviceUID);

/// A capture of the other applications' sound through the sound server, writing "system.caf"
/// into `directory`. Fails with `writerFailed`.
std::expected<std::unique_ptr<SystemAudioCapture>, CaptureError>
makeSystemAudioCapture(const QString& directory, AudioQuality quality);

/// The sound server's inputs, followed while the server goes away and comes back (also when it
/// cannot be reached yet).
std::unique_ptr<AudioInputDevices> makeAudioInputDevices(QObject* parent = nullptr);

/// The capture service of live recordings through the sound server; free space is measured on
/// the volume of `recordingsFolder`. `permissions` must outlive the service.
std::unique_ptr<AudioCaptureService> makeAudioCaptureService(const CapturePermissions& permissions,
                                                             const QString& recordingsFolder, QObject* parent = nullptr);

/// A meter source through the sound server, for `MicrophoneLevelMonitor`.
std::unique_ptr<MicrophoneLevelSource> makeMicrophoneLevelSource();

} // namespace tessaro
