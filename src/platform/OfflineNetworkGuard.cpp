#include "platform/OfflineNetworkGuard.h"

#include "platform/ManagedConfiguration.h"
#include "platform/ProductDomain.h"
#include "platform/internal/BlockedNetworkReply.h"
#include "platform/internal/PlatformLogging.h"

#include <QMutex>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QSet>

using namespace Qt::StringLiterals;

namespace tessaro {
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
            qCInfo(lcPlatform) << "Modo sin conexión: redirección bloqueada hacia" << target.host();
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

// What a new manager copies from an existing one; a value, so it can cross threads.
struct ManagerSettings {
    QNetworkProxy proxy;
    QNetworkRequest::RedirectPolicy redirectPolicy;
    int transferTimeout;
    bool strictTransportSecurity;
    bool autoDeleteReplies;

    static ManagerSettings of(const QNetworkAccessManager& manager)
    {
        return {manager.proxy(), manager.redirectPolicy(), manager.transferTimeout(),
                manager.isStrictTransportSecurityEnabled(), manager.autoDeleteReplies()};
    }

    std::unique_ptr<OfflineNetworkGuard> make(OfflineNetworkGuard::Mode mode) const
    {
        auto guard = std::make_unique<OfflineNetworkGuard>(mode);
        guard->setProxy(proxy);
        guard->setRedirectPolicy(redirectPolicy);
        guard->setTransferTimeout(transferTimeout);
        guard->setStrictTransportSecurityEnabled(strictTransportSecurity);
        guard->setAutoDeleteReplies(autoDeleteReplies);
        return guard;
    }
};

} // namespace

OfflineNetworkGuard::OfflineNetworkGuard(Mode mode, QObject* parent)
    : QNetworkAccessManager(parent)
    , m_mode(mode)
{
}

void OfflineNetworkGuard::allow(const QString& host)
{
    const QString lowered = host.toLower();
    if (isProductWebHost(lowered)) {
        qCWarning(lcPlatform) << "Modo sin conexión: el dominio del producto nunca se permite:" << lowered;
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

OfflineNetworkGuard::Mode OfflineNetworkGuard::modeFor(const ManagedConfiguration& configuration)
{
    return configuration.offlineMode ? Mode::offline : Mode::online;
}

std::unique_ptr<OfflineNetworkGuard> OfflineNetworkGuard::makeSession(const QNetworkAccessManager& from,
                                                                      const std::optional<QString>& allowedHost)
{
    if (allowedHost)
        allow(*allowedHost);
    return ManagerSettings::of(from).make(Mode::offline);
}

OfflineNetworkGuard::Factory OfflineNetworkGuard::factory() const
{
    return [settings = ManagerSettings::of(*this), mode = m_mode] { return settings.make(mode); };
}

QNetworkReply* OfflineNetworkGuard::createRequest(Operation operation, const QNetworkRequest& request,
                                                  QIODevice* outgoingData)
{
    if (m_mode == Mode::online)
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    if (!isAllowed(request.url())) {
        qCInfo(lcPlatform) << "Modo sin conexión: petición bloqueada hacia" << request.url().host();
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

} // namespace tessaro
