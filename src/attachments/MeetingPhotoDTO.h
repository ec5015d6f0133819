#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tessaro {

/// One attached photo as an input of deliverable generation.
struct MeetingPhotoDTO {
    QString name;                 ///< "Photo <position in display order>"
    QString recognizedText;       ///< possibly empty
    std::optional<QUrl> imageURL; ///< the JPEG, when it exists on this computer

    friend bool operator==(const MeetingPhotoDTO&, const MeetingPhotoDTO&) = default;
};

} // namespace tessaro
