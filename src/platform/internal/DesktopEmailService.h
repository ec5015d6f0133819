#pragma once

#include "platform/EmailService.h"

namespace tessaro {

/// Hands messages to the mail program the desktop has chosen for "mailto:" links. `xdg-email`
/// carries attachments and receives every field as its own argument, so no text of the message
/// reaches a shell. Without it a message without files still opens through a "mailto:" link,
/// which cannot carry files.
class DesktopEmailService final : public EmailService {
public:
    std::expected<void, EmailError> compose(const QStringList& recipients, const QString& subject,
                                            const QString& body, const QStringList& attachments) override;

private:
    static bool hasMailHandler(const QString& xdgMime);
    static bool launch(const QString& xdgEmail, const QStringList& recipients, const QString& subject,
                       const QString& body, const QStringList& attachments);
};

} // namespace tessaro
