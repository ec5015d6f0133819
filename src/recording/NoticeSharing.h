#pragma once

#include <QString>
#include <QUrl>

#include <memory>

namespace tessaro {

/// Hands the recording notice to the desktop: the clipboard and the user's mail application.
class NoticeSharing {
public:
    virtual ~NoticeSharing() = default;

    /// Puts `text` on the clipboard as plain text.
    virtual void copyText(const QString& text) = 0;
    /// Opens a new message from a "mailto:" link; false when no mail application takes it.
    virtual bool composeMail(const QUrl& mailto) = 0;
};

/// The desktop's clipboard and its handler of "mailto:" links.
std::unique_ptr<NoticeSharing> makeNoticeSharing();

} // namespace tessaro
