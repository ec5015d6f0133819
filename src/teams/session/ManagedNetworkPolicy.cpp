#include "teams/session/ManagedNetworkPolicy.h"

#include "platform/ProductDomain.h"

using namespace Qt::StringLiterals;

namespace tessaro::teams {

QUrl ManagedNetworkPolicy::offlinePlaceholderUrl()
{
    // ".invalid" is reserved: no resolver will ever answer for it.
    return QUrl(u"https://offline.tessaro.invalid"_s);
}

ManagedNetworkPolicy ManagedNetworkPolicy::derive(const ManagedConfiguration& configuration,
                                                  const TeamsBackendTarget& onlineTarget)
{
    if (!configuration.offlineMode)
        return {.target = onlineTarget, .offlineMode = false, .hasServer = true, .allowedHost = std::nullopt};

    if (configuration.apiBaseURL) {
        const auto target = TeamsBackendTarget::fromUrlString(*configuration.apiBaseURL);
        if (target && target->isHttp()) {
            const QString host = target->baseUrl().host(QUrl::FullyEncoded).toLower();
            if (!host.isEmpty() && !isProductWebHost(host))
                return {.target = *target, .offlineMode = true, .hasServer = true, .allowedHost = host};
        }
    }
    return {.target = TeamsBackendTarget::http(offlinePlaceholderUrl()),
            .offlineMode = true,
            .hasServer = false,
            .allowedHost = std::nullopt};
}

} // namespace tessaro::teams
