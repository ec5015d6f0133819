#pragma once

#include "recording/MicrophoneCapture.h"
#include "speakers/VoiceSampleRecording.h"

#include <memory>

namespace tessaro {

/// Records enrollment samples with the recording module's microphone capture: voice quality
/// (16 kHz) from the input chosen in the recording settings ("preferredMicrophoneID"), or the
/// default input when none is chosen.
class MicrophoneVoiceSampleRecorder final : public VoiceSampleRecording {
public:
    ~MicrophoneVoiceSampleRecorder() override;

    std::expected<QString, QString> start(const QString& directory, std::function<void(float)> onLevel) override;
    void stop() override;

private:
    std::unique_ptr<MicrophoneCapture> m_capture;
};

/// Linux asks no permission for the microphone: the sound server serves every client, so access
/// is never off, and its settings are the desktop's sound settings.
class SoundServerMicrophoneAccess final : public MicrophoneAccess {
public:
    bool isDenied() override { return false; }
    void openSettings() override;
};

} // namespace tessaro
