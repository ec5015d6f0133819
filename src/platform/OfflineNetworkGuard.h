#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tessaro {

struct ManagedConfiguration;

/// The network access manager every request of the application goes through, so that the
/// organisation's offline mode decides what may leave the machine. Online, it is a plain manager.
/// Offline, every request whose host is not in the process-wide allowed set fails at once, as if
/// the computer were offline, and nothing leaves the machine; redirects are followed only to
/// allowed hosts.
class OfflineNetworkGuard : public QNetworkAccessManager {
    Q_OBJECT

public:
    /// Whether the organisation's offline mode is on for this manager.
    enum class Mode { online, offline };

    /// The error of a blocked request: the closest Qt has to "not connected to the internet".
    static constexpr QNetworkReply::NetworkError blockedError = QNetworkReply::NetworkSessionFailedError;

    explicit OfflineNetworkGuard(Mode mode = Mode::offline, QObject* parent = nullptr);

    /// The manager's mode, fixed at construction.
    Mode mode() const { return m_mode; }

    /// The mode the organisation's configuration asks for: offline when "VMOfflineMode" is on.
    static Mode modeFor(const ManagedConfiguration& configuration);

    /// Makes, on the thread that calls it, a manager with this one's mode and settings.
    using Factory = std::function<std::unique_ptr<OfflineNetworkGuard>()>;

    /// A manager serves only the thread it lives on, so work on another thread takes its manager
    /// from this factory. Call it on this manager's thread; the factory runs on any thread.
    Factory factory() const;

    /// Adds `host` (any case) to the allowed set for the rest of the process, unless it is the
    /// product's web domain or one of its subdomains. Thread-safe.
    static void allow(const QString& host);

    /// Whether a request to `url` passes: it has a host and that host is allowed. Thread-safe.
    static bool isAllowed(const QUrl& url);

    /// An offline manager with the settings of `from` (proxy, redirect policy, transfer timeout,
    /// strict transport security); `allowedHost`, when given, is allowed first. `from` is not changed.
    static std::unique_ptr<OfflineNetworkGuard> makeSession(const QNetworkAccessManager& from,
                                                            const std::optional<QString>& allowedHost);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    const Mode m_mode;
};

} // namespace tessaro
