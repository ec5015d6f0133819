#include "platform/EmailService.h"

#include "platform/internal/DesktopEmailService.h"

#include <QCoreApplication>

namespace tessaro {

QString message(EmailError)
{
    return QCoreApplication::translate(
        "EmailError", "No email client is configured. The PDF was saved so you can share it another way.");
}

std::unique_ptr<EmailService> makeDesktopEmailService()
{
    return std::make_unique<DesktopEmailService>();
}

} // namespace tessaro
