#include "platform/BackendAddress.h"

using namespace Qt::StringLiterals;

namespace tessaro {

std::optional<BackendAddress> BackendAddress::parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    if (trimmed.isEmpty() || !url.isValid())
        return std::nullopt;

    const QString scheme = url.scheme().toLower();
    if (scheme == u"mock"_s) {
        const QString scenario = url.host(QUrl::FullyEncoded);
        return BackendAddress{.kind = Kind::Mock, .baseUrl = {}, .scenario = scenario.isEmpty() ? u"demo"_s : scenario};
    }
    if (scheme != u"http"_s && scheme != u"https"_s)
        return std::nullopt;

    QString base = trimmed;
    while (base.endsWith(u'/'))
        base.chop(1);
    // Every request path adds "/v1", so a base written with it would double it.
    if (base.endsWith(u"/v1"_s))
        base.chop(3);
    const QUrl baseUrl(base, QUrl::StrictMode);
    if (!baseUrl.isValid())
        return std::nullopt;
    return BackendAddress{.kind = Kind::Http, .baseUrl = baseUrl, .scenario = {}};
}

} // namespace tessaro
