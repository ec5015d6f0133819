#include "recording/ImportError.h"

#include <QCoreApplication>

namespace tessaro {

QString ImportError::message() const
{
    switch (code) {
    case Code::unreadable:
        return QCoreApplication::translate(
            "AudioImport",
            "This file has no audio Velmora can read. Try an M4A, MP3, WAV, Opus (WhatsApp) or a video file.");
    case Code::empty:
        return QCoreApplication::translate("AudioImport", "This file has no audio, or it is too short to transcribe.");
    case Code::noAccess:
        return QCoreApplication::translate("AudioImport",
                                           "Velmora could not open this file. Check that it exists and that you can "
                                           "read it, then try again.");
    case Code::storageFailed:
        return QCoreApplication::translate("AudioImport", "Velmora could not save the imported audio.");
    case Code::cancelled:
        return QCoreApplication::translate("AudioImport", "The import was cancelled.");
    }
    return {};
}

} // namespace tessaro
