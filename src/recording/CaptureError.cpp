#include "recording/CaptureError.h"

#include <QCoreApplication>

namespace tessaro {

QString CaptureError::message() const
{
    switch (code) {
    case Code::permissionDenied:
        switch (permission) {
        case AppPermission::microphone:
            return QCoreApplication::translate("CaptureError", "Microphone permission is required to record.");
        case AppPermission::systemAudio:
            return QCoreApplication::translate("CaptureError",
                                               "System audio recording permission is required to capture meeting "
                                               "audio. You can still record in-person meetings.");
        case AppPermission::speechRecognition:
        case AppPermission::calendar:
            return QCoreApplication::translate("CaptureError", "A required permission was denied.");
        }
        break;
    case Code::streamFailed:
        // The reason follows the prefix unchanged, so an empty reason keeps the trailing space.
        return QCoreApplication::translate("CaptureError", "The audio capture stream failed: ") + reason;
    case Code::writerFailed:
        return QCoreApplication::translate("CaptureError", "Could not write the audio file: ") + reason;
    case Code::noDiskSpace:
        return QCoreApplication::translate("CaptureError", "There is not enough free disk space to start a recording.");
    case Code::noDisplayAvailable:
        return QCoreApplication::translate("CaptureError", "No display is available to capture system audio from.");
    case Code::alreadyRecording:
        return QCoreApplication::translate("CaptureError", "A recording is already in progress.");
    case Code::notRecording:
        return QCoreApplication::translate("CaptureError", "There is no recording in progress.");
    case Code::soundServerLost:
        return QCoreApplication::translate("CaptureError",
                                           "The recording stopped because the sound system (PulseAudio or PipeWire) "
                                           "went away. Everything recorded until then was kept.");
    }
    return {};
}

} // namespace tessaro
