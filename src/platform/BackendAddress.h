#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tessaro {

/// A teams backend address as an administrator or a developer writes it (the managed
/// "VMApiBaseURL", a command-line option): a server's base URL, or "mock://<scenario>" for the
/// in-process mock backend.
struct BackendAddress {
    enum class Kind { Http, Mock };

    Kind kind = Kind::Http;
    QUrl baseUrl;     ///< the server's base URL, without trailing "/" or "/v1"; empty for the mock
    QString scenario; ///< the mock backend's scenario; empty for a server

    /// Parses one text: "mock://<scenario>" ("demo" without a host), or an http(s) URL stripped
    /// of trailing "/" and then of one trailing "/v1". Anything else gives nothing.
    static std::optional<BackendAddress> parse(const QString& text);

    bool operator==(const BackendAddress&) const = default;
};

} // namespace tessaro
