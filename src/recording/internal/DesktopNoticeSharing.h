#pragma once

#include "recording/NoticeSharing.h"

namespace tessaro {

/// The system clipboard and the desktop's handler of "mailto:" links.
class DesktopNoticeSharing final : public NoticeSharing {
public:
    void copyText(const QString& text) override;
    bool composeMail(const QUrl& mailto) override;
};

} // namespace tessaro
