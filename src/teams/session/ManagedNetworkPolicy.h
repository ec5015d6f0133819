#pragma once

#include "platform/ManagedConfiguration.h"
#include "teams/api/TeamsBackendTarget.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace tessaro::teams {

/// Which backend the teams client uses, and whether the organisation's offline mode limits it to
/// a single host of its own.
struct ManagedNetworkPolicy {
    TeamsBackendTarget target;
    /// The organisation's offline mode is on.
    bool offlineMode = false;
    /// A server may be contacted at all; false means every request must fail.
    bool hasServer = true;
    /// In offline mode, the one lower-case host requests may reach; absent otherwise.
    std::optional<QString> allowedHost;

    bool operator==(const ManagedNetworkPolicy&) const = default;

    /// Outside offline mode: `onlineTarget`, unrestricted. In offline mode: the managed server
    /// when it is an http(s) URL with a host outside the product's web domain, else the
    /// placeholder target without a server.
    static ManagedNetworkPolicy derive(const ManagedConfiguration& configuration, const TeamsBackendTarget& onlineTarget);

    /// A well-formed https URL on a host that can never resolve, so the client keeps a valid
    /// base URL while no server is reachable.
    static QUrl offlinePlaceholderUrl();
};

} // namespace tessaro::teams
