#pragma once

#include "transcription/SpeechModels.h"

#include <QByteArray>
#include <QHttpServer>
#include <QString>
#include <QUrl>

namespace tessaro::testing {

/// A model host on 127.0.0.1 for installer tests. Paths:
/// "/models/<file>" the model's bytes; "/corrupt/<file>" the same length with one byte changed;
/// "/long/<file>" the bytes and one more; "/short/<file>" all but the last byte;
/// "/error/<file>" status 500; "/redirect-http/<file>" a redirect to "/models/<file>" over plain HTTP.
class SpeechModelServer {
public:
    /// Serves `content` as every model file.
    explicit SpeechModelServer(QByteArray content);

    /// False when no port could be opened.
    bool isListening() const { return m_port != 0; }
    /// "http://127.0.0.1:<port>/<folder>"
    QUrl base(const QString& folder) const;
    /// How many requests arrived.
    int requestCount() const { return m_requests; }

    /// A descriptor of `content` with its real size and digest, downloaded from `folder`.
    SpeechModelDescriptor model(const QString& folder, QCryptographicHash::Algorithm algorithm = QCryptographicHash::Sha1,
                                const QString& id = QStringLiteral("tiny")) const;

private:
    QByteArray m_content;
    QHttpServer m_server;
    quint16 m_port = 0;
    int m_requests = 0;
};

/// Bytes that look like nothing in particular, the same for a given length.
QByteArray modelBytes(qsizetype length);

} // namespace tessaro::testing
