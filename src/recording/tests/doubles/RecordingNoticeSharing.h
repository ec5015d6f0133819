#pragma once

#include "recording/NoticeSharing.h"

#include <QStringList>
#include <QUrl>

#include <vector>

namespace tessaro::testing {

/// Keeps what would go to the clipboard and the mail application; `mailAvailable` decides
/// whether a mail application takes the link.
class RecordingNoticeSharing final : public NoticeSharing {
public:
    void copyText(const QString& text) override { copiedTexts << text; }
    bool composeMail(const QUrl& mailto) override
    {
        mailLinks.push_back(mailto);
        return mailAvailable;
    }

    bool mailAvailable = true;
    QStringList copiedTexts;
    std::vector<QUrl> mailLinks;
};

} // namespace tessaro::testing
