#include "recording/internal/DesktopNoticeSharing.h"

#include "recording/internal/RecordingLogging.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace tessaro {

void DesktopNoticeSharing::copyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

bool DesktopNoticeSharing::composeMail(const QUrl& mailto)
{
    const bool opened = QDesktopServices::openUrl(mailto);
    if (!opened)
        qCWarning(lcRecording) << "Ninguna aplicación de correo aceptó el enlace mailto";
    return opened;
}

std::unique_ptr<NoticeSharing> makeNoticeSharing()
{
    return std::make_unique<DesktopNoticeSharing>();
}

} // namespace tessaro
