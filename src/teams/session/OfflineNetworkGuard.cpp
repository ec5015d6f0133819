#include "teams/session/OfflineNetworkGuard.h"

#include "teams/session/ProductDomain.h"
#include "teams/session/internal/BlockedNetworkReply.h"
#include "teams/session/internal/TeamsSessionLogging.h"

#include <QMutex>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QSet>

using namespace Qt::StringLiterals;

namespace tessaro::teams {
namespace {

// One set for the whole process: a host allowed once stays allowed for every guarded manager.
struct AllowedHosts {
    QMutex mutex;
    QSet<QString> hosts;
};

AllowedHosts& allowedHosts()
{
    static AllowedHosts instance;
    return instance;
}

QNetworkRequest::RedirectPolicy effectiveRedirectPolicy(const QNetworkAccessManager& manager,
                                                        const QNetworkRequest& request)
{
    const QVariant policy = request.attribute(QNetworkRequest::RedirectPolicyAttribute);
    if (policy.isValid())
        return static_cast<QNetworkRequest::RedirectPolicy>(policy.toInt());
    return manager.redirectPolicy();
}

bool followsPolicy(QNetworkRequest::RedirectPolicy policy, const QUrl& from, const QUrl& to)
{
    switch (policy) {
    case QNetworkRequest::NoLessSafeRedirectPolicy:
        return !(from.scheme() == u"https"_s && to.scheme() == u"http"_s);
    case QNetworkRequest::SameOriginRedirectPolicy:
        return from.scheme() == to.scheme() && from.host() == to.host() && from.port() == to.port();
    default:
        return true;
    }
}

// Qt follows redirects inside the reply without asking the manager again, so every redirect of
// a guarded request is verified here; the caller's own policy still applies to allowed targets.
void guardRedirects(QNetworkReply* reply, QNetworkRequest::RedirectPolicy callerPolicy)
{
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, callerPolicy](const QUrl& location) {
        const QUrl target = reply->url().resolved(location);
        if (!OfflineNetworkGuard::isAllowed(target)) {
            qCInfo(lcTeamsSession) << "Modo sin conexión: redirección bloqueada hacia" << target.host();
            reply->abort();
            return;
        }
        if (callerPolicy == QNetworkRequest::UserVerifiedRedirectPolicy)
            return;
        if (!followsPolicy(callerPolicy, reply->url(), target)) {
            reply->abort();
            return;
        }
        Q_EMIT reply->redirectAllowed();
    });
}

} // namespace

OfflineNetworkGuard::OfflineNetworkGuard(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

void OfflineNetworkGuard::allow(const QString& host)
{
    const QString lowered = host.toLower();
    if (isProductWebHost(lowered)) {
        qCWarning(lcTeamsSession) << "Modo sin conexión: el dominio del producto nunca se permite:" << lowered;
        return;
    }
    AllowedHosts& allowed = allowedHosts();
    const QMutexLocker locker(&allowed.mutex);
    allowed.hosts.insert(lowered);
}

bool OfflineNetworkGuard::isAllowed(const QUrl& url)
{
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty())
        return false;
    AllowedHosts& allowed = allowedHosts();
    const QMutexLocker locker(&allowed.mutex);
    return allowed.hosts.contains(host);
}

std::unique_ptr<OfflineNetworkGuard> OfflineNetworkGuard::makeSession(const QNetworkAccessManager& from,
                                                                      const std::optional<QString>& allowedHost)
{
    if (allowedHost)
        allow(*allowedHost);
    auto guard = std::make_unique<OfflineNetworkGuard>();
    guard->setProxy(from.proxy());
    guard->setRedirectPolicy(from.redirectPolicy());
    guard->setTransferTimeout(from.transferTimeout());
    guard->setStrictTransportSecurityEnabled(from.isStrictTransportSecurityEnabled());
    guard->setAutoDeleteReplies(from.autoDeleteReplies());
    return guard;
}

QNetworkReply* OfflineNetworkGuard::createRequest(Operation operation, const QNetworkRequest& request,
                                                  QIODevice* outgoingData)
{
    if (!isAllowed(request.url())) {
        qCInfo(lcTeamsSession) << "Modo sin conexión: petición bloqueada hacia" << request.url().host();
        return new BlockedNetworkReply(operation, request, blockedError, this);
    }
    const QNetworkRequest::RedirectPolicy callerPolicy = effectiveRedirectPolicy(*this, request);
    if (callerPolicy == QNetworkRequest::ManualRedirectPolicy)
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);

    QNetworkRequest verified(request);
    verified.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, verified, outgoingData);
    guardRedirects(reply, callerPolicy);
    return reply;
}

} // namespace tessaro::teams
