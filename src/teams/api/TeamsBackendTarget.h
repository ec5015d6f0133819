#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tessaro::teams {

/// The backend the teams client talks to: a real server at a base URL, or the in-process mock
/// backend playing a named scenario.
class TeamsBackendTarget {
public:
    enum class Kind { Http, Mock };

    /// A real server; `baseUrl` carries no trailing "/" and no "/v1" (each request adds it).
    static TeamsBackendTarget http(const QUrl& baseUrl);
    /// The in-process backend seeded with `scenario`.
    static TeamsBackendTarget mock(const QString& scenario);

    /// Parses one base-URL text as `BackendAddress::parse` does. Anything else gives nothing.
    static std::optional<TeamsBackendTarget> fromUrlString(const QString& text);

    Kind kind() const { return m_kind; }
    bool isHttp() const { return m_kind == Kind::Http; }
    bool isMock() const { return m_kind == Kind::Mock; }
    /// The server's base URL; empty for the mock backend.
    QUrl baseUrl() const { return m_baseUrl; }
    /// The mock backend's scenario; empty for a real server.
    QString scenario() const { return m_scenario; }

    bool operator==(const TeamsBackendTarget&) const = default;

private:
    TeamsBackendTarget(Kind kind, QUrl baseUrl, QString scenario);

    Kind m_kind;
    QUrl m_baseUrl;
    QString m_scenario;
};

} // namespace tessaro::teams
