#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tessaro {

/// A document attached to a meeting as handed to prompts.
struct MeetingDocumentDTO {
    QString fileName;
    QString text;         ///< the extracted text
    bool isPaged = false; ///< the text is split into pages at form feeds

    friend bool operator==(const MeetingDocumentDTO&, const MeetingDocumentDTO&) = default;
};

/// A photo attached to a meeting as handed to prompts.
struct MeetingPhotoDTO {
    QString name;
    QString recognizedText; ///< possibly empty
    std::optional<QUrl> imageURL;

    friend bool operator==(const MeetingPhotoDTO&, const MeetingPhotoDTO&) = default;
};

} // namespace tessaro
