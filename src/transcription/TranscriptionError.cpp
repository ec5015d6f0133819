#include "transcription/TranscriptionError.h"

#include <QCoreApplication>

namespace tessaro {

QString TranscriptionError::errorDescription() const
{
    switch (code) {
    case Code::languageUnavailable:
        return QCoreApplication::translate("TranscriptionError", "The transcription language (%1) is not available on this computer. "
                                           "Install a speech model for it in Settings.")
            .arg(text);
    case Code::assetDownloadFailed:
        return QCoreApplication::translate("TranscriptionError", "Could not download the speech model: %1").arg(text);
    case Code::audioUnreadable:
        return QCoreApplication::translate("TranscriptionError", "Could not read the recorded audio: %1").arg(text);
    case Code::transcriptionFailed:
        return QCoreApplication::translate("TranscriptionError", "Transcription failed: %1").arg(text);
    }
    return {};
}

} // namespace tessaro
