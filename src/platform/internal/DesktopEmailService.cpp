#include "platform/internal/DesktopEmailService.h"

#include "platform/MailLink.h"
#include "platform/internal/PlatformLogging.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// How long asking the desktop for its mail program may take before it counts as none.
constexpr int handlerQueryTimeoutMs = 5000;

} // namespace

std::expected<void, EmailError> DesktopEmailService::compose(const QStringList& recipients, const QString& subject,
                                                             const QString& body, const QStringList& attachments)
{
    QStringList addresses;
    for (const QString& recipient : recipients) {
        // A leading dash would read as an option of xdg-email.
        if (isValidMailAddress(recipient) && !recipient.startsWith(u'-'))
            addresses.append(recipient);
        else
            qCWarning(lcPlatform) << "Dirección de correo no válida omitida del mensaje";
    }

    const QString xdgEmail = QStandardPaths::findExecutable(u"xdg-email"_s);
    const QString xdgMime = QStandardPaths::findExecutable(u"xdg-mime"_s);
    if (!xdgEmail.isEmpty() && !xdgMime.isEmpty()) {
        if (!hasMailHandler(xdgMime)) {
            qCInfo(lcPlatform) << "Ningún programa de correo atiende los enlaces mailto";
            return std::unexpected(EmailError::noMailClient);
        }
        if (launch(xdgEmail, addresses, subject, body, attachments))
            return {};
        qCWarning(lcPlatform) << "xdg-email no pudo abrir el mensaje";
        return std::unexpected(EmailError::noMailClient);
    }

    if (attachments.isEmpty() && QDesktopServices::openUrl(mailtoUrl(addresses, subject, body)))
        return {};
    qCInfo(lcPlatform) << "Sin xdg-email no hay forma de abrir un mensaje con archivos adjuntos";
    return std::unexpected(EmailError::noMailClient);
}

bool DesktopEmailService::hasMailHandler(const QString& xdgMime)
{
    QProcess query;
    query.start(xdgMime, {u"query"_s, u"default"_s, u"x-scheme-handler/mailto"_s});
    if (!query.waitForFinished(handlerQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

bool DesktopEmailService::launch(const QString& xdgEmail, const QStringList& recipients, const QString& subject,
                                 const QString& body, const QStringList& attachments)
{
    QStringList arguments{u"--utf8"_s, u"--subject"_s, subject, u"--body"_s, body};
    for (const QString& attachment : attachments)
        arguments << u"--attach"_s << attachment;
    arguments << recipients;
    // The mail program may keep xdg-email waiting until it closes, so it is not waited for.
    return QProcess::startDetached(xdgEmail, arguments);
}

} // namespace tessaro
