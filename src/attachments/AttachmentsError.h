#pragma once

#include <QString>

namespace tessaro {

/// Why a document could not be attached. Each case has the message users read.
enum class MeetingDocumentError {
    unsupportedFormat, ///< the file-name extension names no accepted kind
    unreadable,        ///< the file could not be copied or read, or the reader rejected it
    locked,            ///< the PDF needs a password
};

/// "Only PDF, TXT, Markdown and RTF documents can be attached.", …
QString message(MeetingDocumentError error);

/// Why a photo could not be attached.
enum class MeetingPhotoError {
    unreadableImage, ///< the bytes are no image, or no downsampled image could be made
    saveFailed,      ///< the JPEG could not be encoded or written
};

/// "The image could not be read." or "The photo could not be saved on this device."
QString message(MeetingPhotoError error);

} // namespace tessaro
