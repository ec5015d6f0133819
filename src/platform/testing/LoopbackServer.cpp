#include "platform/testing/LoopbackServer.h"

#include <QCryptographicHash>
#include <QHttpServerResponse>

namespace tessaro::testing {

using namespace Qt::StringLiterals;

const std::vector<RefusedDownload>& refusedDownloads()
{
    static const std::vector<RefusedDownload> downloads{
        {"corrupted", "corrupt", "checksum does not match"},
        {"truncated", "short", "checksum does not match"},
        {"oversized", "long", "larger than the model"},
        {"serverError", "error", "Internal Server Error"},
        {"redirectToPlainHttp", "redirect-http", "not secure"},
    };
    return downloads;
}

QByteArray modelBytes(qsizetype length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (qsizetype i = 0; i < length; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = static_cast<char>(state & 0xff);
    }
    return bytes;
}

LoopbackServer::LoopbackServer(QByteArray content)
    : m_content(std::move(content))
{
    m_server.route(u"/models/<arg>"_s, [this](const QString&) {
        ++m_requests;
        return QHttpServerResponse("application/octet-stream", m_content);
    });
    m_server.route(u"/corrupt/<arg>"_s, [this](const QString&) {
        ++m_requests;
        QByteArray damaged = m_content;
        damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5a);
        return QHttpServerResponse("application/octet-stream", damaged);
    });
    m_server.route(u"/long/<arg>"_s, [this](const QString&) {
        ++m_requests;
        return QHttpServerResponse("application/octet-stream", m_content + "x");
    });
    m_server.route(u"/short/<arg>"_s, [this](const QString&) {
        ++m_requests;
        return QHttpServerResponse("application/octet-stream", m_content.chopped(1));
    });
    m_server.route(u"/error/<arg>"_s, [this](const QString&) {
        ++m_requests;
        return QHttpServerResponse(QHttpServerResponse::StatusCode::InternalServerError);
    });
    m_server.route(u"/redirect-http/<arg>"_s, [this](const QString& file) {
        ++m_requests;
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        response.addHeader("Location", u"http://127.0.0.1:%1/models/%2"_s.arg(m_port).arg(file).toUtf8());
        return response;
    });
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackServer::base(const QString& folder) const
{
    return QUrl(u"http://127.0.0.1:%1/%2"_s.arg(m_port).arg(folder));
}

ModelDescriptor LoopbackServer::model(const QString& folder, QCryptographicHash::Algorithm algorithm, const QString& id,
                                      const QString& fileName) const
{
    const QString file = fileName.isEmpty() ? u"ggml-%1.bin"_s.arg(id) : fileName;
    return {id, id, file, m_content.size(), QCryptographicHash::hash(m_content, algorithm).toHex(), algorithm,
            QUrl(base(folder).toString() + u'/' + file)};
}

} // namespace tessaro::testing
