#include "platform/MailLink.h"

#include "platform/internal/PlatformLogging.h"

#include <QRegularExpression>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QByteArray encoded(const QString& text)
{
    // Mail links carry line breaks as CRLF; everything but unreserved characters is escaped.
    QString crlf = text;
    crlf.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
    return QUrl::toPercentEncoding(crlf);
}

} // namespace

bool isValidMailAddress(const QString& address)
{
    static const QRegularExpression pattern(
        uR"(^[A-Za-z0-9.!#$'*+/=^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$)"_s);
    return address.size() <= 254 && pattern.match(address).hasMatch();
}

QUrl mailtoUrl(const QStringList& recipients, const QString& subject, const QString& body)
{
    QByteArrayList to;
    for (const QString& recipient : recipients) {
        if (isValidMailAddress(recipient))
            to << QUrl::toPercentEncoding(recipient, "@");
        else
            qCWarning(lcPlatform) << "Dirección de correo no válida omitida del mensaje";
    }
    const QByteArray link = "mailto:" + to.join(',') + "?subject=" + encoded(subject) + "&body=" + encoded(body);
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

} // namespace tessaro
