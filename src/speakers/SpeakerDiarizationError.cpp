#include "speakers/SpeakerDiarizationError.h"

#include <QCoreApplication>

namespace tessaro {

QString SpeakerDiarizationError::errorDescription() const
{
    switch (code) {
    case Code::audioUnreadable:
        return QCoreApplication::translate("SpeakerDiarizationError", "Could not read the recorded audio: %1").arg(message);
    case Code::modelUnavailable:
        return QCoreApplication::translate("SpeakerDiarizationError", "The speaker model could not be loaded: %1").arg(message);
    case Code::cancelled:
        return QCoreApplication::translate("SpeakerDiarizationError", "Speaker recognition was cancelled.");
    }
    return {};
}

} // namespace tessaro
