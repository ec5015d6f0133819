#include "attachments/AttachmentsError.h"

#include <QCoreApplication>

namespace tessaro {

QString message(MeetingDocumentError error)
{
    switch (error) {
    case MeetingDocumentError::unsupportedFormat:
        return QCoreApplication::translate("MeetingDocumentError",
                                           "Only PDF, TXT, Markdown and RTF documents can be attached.");
    case MeetingDocumentError::unreadable:
        return QCoreApplication::translate("MeetingDocumentError",
                                           "The document could not be read. It may be damaged.");
    case MeetingDocumentError::locked:
        return QCoreApplication::translate("MeetingDocumentError",
                                           "The PDF is password-protected. Remove the password and attach it again.");
    }
    return {};
}

QString message(MeetingPhotoError error)
{
    switch (error) {
    case MeetingPhotoError::unreadableImage:
        return QCoreApplication::translate("MeetingPhotoError", "The image could not be read.");
    case MeetingPhotoError::saveFailed:
        return QCoreApplication::translate("MeetingPhotoError", "The photo could not be saved on this device.");
    }
    return {};
}

} // namespace tessaro
