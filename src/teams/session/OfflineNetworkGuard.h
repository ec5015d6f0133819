#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace tessaro::teams {

/// A network access manager for the organisation's offline mode: every request whose host is
/// not in the process-wide allowed set fails at once, as if the computer were offline, and
/// nothing leaves the machine. Redirects are followed only to allowed hosts.
class OfflineNetworkGuard : public QNetworkAccessManager {
    Q_OBJECT

public:
    /// The error of a blocked request: the closest Qt has to "not connected to the internet".
    static constexpr QNetworkReply::NetworkError blockedError = QNetworkReply::NetworkSessionFailedError;

    explicit OfflineNetworkGuard(QObject* parent = nullptr);

    /// Adds `host` (any case) to the allowed set for the rest of the process, unless it is the
    /// product's web domain or one of its subdomains. Thread-safe.
    static void allow(const QString& host);

    /// Whether a request to `url` passes: it has a host and that host is allowed. Thread-safe.
    static bool isAllowed(const QUrl& url);

    /// A guarded manager with the settings of `from` (proxy, redirect policy, transfer timeout,
    /// strict transport security); `allowedHost`, when given, is allowed first. `from` is not changed.
    static std::unique_ptr<OfflineNetworkGuard> makeSession(const QNetworkAccessManager& from,
                                                            const std::optional<QString>& allowedHost);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;
};

} // namespace tessaro::teams
