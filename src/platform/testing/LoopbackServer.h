#pragma once

#include "platform/ModelDescriptor.h"

#include <QByteArray>
#include <QHttpServer>
#include <QString>
#include <QUrl>

#include <utility>
#include <vector>

namespace tessaro::testing {

/// An HTTP server on 127.0.0.1 for tests that download or talk to a remote service. It serves
/// one model file under these paths:
/// "/models/<file>" the model's bytes; "/corrupt/<file>" the same length with one byte changed;
/// "/long/<file>" the bytes and one more; "/short/<file>" all but the last byte;
/// "/error/<file>" status 500; "/redirect-http/<file>" a redirect to "/models/<file>" over plain HTTP.
/// Tests add routes of their own with `route`.
class LoopbackServer {
public:
    /// Serves `content` as every model file.
    explicit LoopbackServer(QByteArray content = {});

    /// False when no port could be opened.
    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    /// "http://127.0.0.1:<port>/<folder>"
    QUrl base(const QString& folder) const;
    /// How many requests arrived at the model routes.
    int requestCount() const { return m_requests; }

    /// A descriptor of the content with its real size and digest, downloaded from `folder` as
    /// `fileName` ("ggml-<id>.bin" when empty).
    ModelDescriptor model(const QString& folder, QCryptographicHash::Algorithm algorithm = QCryptographicHash::Sha1,
                          const QString& id = QStringLiteral("tiny"), const QString& fileName = {}) const;

    /// Adds a route with QHttpServer's path patterns, an optional method and a handler (which
    /// counts its own requests).
    template <typename... MethodAndHandler>
    void route(const QString& pathPattern, MethodAndHandler&&... methodAndHandler)
    {
        m_server.route(pathPattern, std::forward<MethodAndHandler>(methodAndHandler)...);
    }

private:
    QByteArray m_content;
    QHttpServer m_server;
    quint16 m_port = 0;
    int m_requests = 0;
};

/// A model route that serves something other than the model, and part of the installer's reason.
struct RefusedDownload {
    const char* name;
    const char* folder;
    const char* reasonPart;
};

/// Every route that serves something other than the model: corrupted, truncated, oversized, a
/// server error and a redirect to plain HTTP.
const std::vector<RefusedDownload>& refusedDownloads();

/// Bytes that look like nothing in particular, the same for a given length.
QByteArray modelBytes(qsizetype length);

} // namespace tessaro::testing
