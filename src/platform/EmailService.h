#pragma once

#include <QString>
#include <QStringList>

#include <expected>
#include <memory>

namespace tessaro {

/// Why no message could be opened in the user's mail program.
enum class EmailError {
    noMailClient, ///< no mail program is set up to take new messages
};

/// "No email client is configured. The PDF was saved so you can share it another way."
QString message(EmailError error);

/// Opens a prepared message in the user's mail program for the user to review and send. Nothing
/// is sent from here. Main thread.
class EmailService {
public:
    virtual ~EmailService() = default;

    /// A new message with `attachments` (local file paths) in order.
    virtual std::expected<void, EmailError> compose(const QStringList& recipients, const QString& subject,
                                                    const QString& body, const QStringList& attachments) = 0;
};

/// The desktop's mail program: `xdg-email` when a program handles "mailto:" links, or the
/// "mailto:" link itself for a message without files.
std::unique_ptr<EmailService> makeDesktopEmailService();

} // namespace tessaro
