#include "recording/CaptureFactory.h"

#include "recording/RecordingDiskSpace.h"
#include "recording/internal/LiveAudioCaptureService.h"
#include "recording/internal/PulseAudioInputDevices.h"
#include "recording/internal/PulseMicrophoneCapture.h"
#include "recording/internal/PulseMicrophoneLevelSource.h"
#include "recording/internal/PulseSystemAudioCapture.h"

namespace tessaro {

std::expected<std::unique_ptr<MicrophoneCapture>, CaptureError>
makeMicrophoneCapture(const QString& directory, AudioQuality quality, const QString& preferredDeviceUID)
{
    return PulseMicrophoneCapture::create(directory, quality, preferredDeviceUID);
}

std::expected<std::unique_ptr<SystemAudioCapture>, CaptureError> makeSystemAudioCapture(const QString& directory, AudioQuality quality)
{
    return PulseSystemAudioCapture::create(directory, quality);
}

std::unique_ptr<AudioInputDevices> makeAudioInputDevices(QObject* parent)
{
    return PulseAudioInputDevices::create(parent);
}

std::unique_ptr<MicrophoneLevelSource> makeMicrophoneLevelSource()
{
    return std::make_unique<PulseMicrophoneLevelSource>();
}

std::unique_ptr<AudioCaptureService> makeAudioCaptureService(const CapturePermissions& permissions,
                                                             const QString& recordingsFolder, QObject* parent)
{
    CaptureEnvironment environment{
        .makeMicrophone = makeMicrophoneCapture,
        .makeSystemAudio = makeSystemAudioCapture,
        .availableBytes = [recordingsFolder] { return availableBytes(recordingsFolder); },
    };
    return std::make_unique<LiveAudioCaptureService>(permissions, std::move(environment), parent);
}

} // namespace tessaro
