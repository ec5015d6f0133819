#include "platform/ModelInstaller.h"

#include "platform/SecureAddress.h"
#include "platform/internal/PlatformLogging.h"

#include <qcoro/qcorosignal.h>

#include <QCoreApplication>
#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include <memory>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ModelInstaller", text);
}

/// A download that receives nothing for this long is given up.
constexpr int transferTimeoutMs = 60'000;

} // namespace

ModelInstaller::ModelInstaller(OfflineNetworkGuard& network, ModelStore store)
    : m_network(network)
    , m_store(std::move(store))
{
}

bool ModelInstaller::isAllowedSource(const QUrl& url)
{
    return isSecureAddress(url);
}

QCoro::Task<std::expected<QString, ModelInstallError>> ModelInstaller::install(ModelDescriptor model,
                                                                               Progress progress, std::stop_token stop)
{
    if (!isAllowedSource(model.url)) {
        qCWarning(lcPlatform, "Origen no seguro para el modelo %s rechazado.", qUtf8Printable(model.fileName));
        co_return std::unexpected(
            ModelInstallError{tr("The download address is not secure (it must start with https://).")});
    }
    const QString folder = m_store.folder();
    const QString target = m_store.path(model);
    if (!QDir().mkpath(folder)) {
        co_return std::unexpected(ModelInstallError{
            //: %1 is a folder path
            tr("The folder %1 could not be created.").arg(folder)});
    }
    // QSaveFile writes to a temporary file in the same folder and renames it on commit().
    auto file = std::make_unique<QSaveFile>(target);
    if (!file->open(QIODevice::WriteOnly)) {
        co_return std::unexpected(ModelInstallError{file->errorString()});
    }

    QNetworkRequest request(model.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(transferTimeoutMs);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(m_network.get(request),
                                                                  [](QNetworkReply* r) {
                                                                      // Nothing may reach this frame once it is gone.
                                                                      r->disconnect();
                                                                      r->abort();
                                                                      r->deleteLater();
                                                                  });
    QNetworkReply* const rawReply = reply.get();

    // Shared with the handlers below, which run only while this frame awaits the reply.
    struct State {
        explicit State(QCryptographicHash::Algorithm algorithm)
            : hash(algorithm)
        {
        }
        QCryptographicHash hash;
        qint64 received = 0;
        QString failure;
    };
    auto state = std::make_shared<State>(model.digestAlgorithm);
    QSaveFile* const rawFile = file.get();
    const qint64 expected = model.sizeBytes;

    QObject::connect(rawReply, &QNetworkReply::redirected, rawReply, [rawReply, state](const QUrl& to) {
        if (to.scheme() == u"https"_s) {
            Q_EMIT rawReply->redirectAllowed();
            return;
        }
        state->failure = tr("The server redirected the download to an address that is not secure.");
        rawReply->abort();
    });
    QObject::connect(rawReply, &QIODevice::readyRead, rawReply, [rawReply, rawFile, state, expected, progress] {
        if (!state->failure.isEmpty())
            return;
        const QByteArray chunk = rawReply->readAll();
        // A server sending more than the model's size cannot be sending the model: stop before
        // filling the disk.
        if (state->received + chunk.size() > expected) {
            state->failure = tr("The downloaded file is larger than the model; it was deleted.");
            rawReply->abort();
            return;
        }
        if (rawFile->write(chunk) != chunk.size()) {
            state->failure = rawFile->errorString();
            rawReply->abort();
            return;
        }
        state->hash.addData(chunk);
        state->received += chunk.size();
        if (progress)
            progress(state->received, expected);
    });
    std::stop_callback onStop(stop, [rawReply] { rawReply->abort(); });

    qCInfo(lcPlatform, "Descargando el modelo %s.", qUtf8Printable(model.fileName));
    if (!rawReply->isFinished())
        co_await qCoro(rawReply, &QNetworkReply::finished);

    auto fail = [&](const QString& reason) {
        file->cancelWriting();
        qCWarning(lcPlatform, "La descarga del modelo %s falló: %s", qUtf8Printable(model.fileName),
                  qUtf8Printable(reason));
        return std::unexpected(ModelInstallError{reason});
    };
    if (stop.stop_requested()) {
        file->cancelWriting();
        qCInfo(lcPlatform, "Descarga del modelo %s cancelada.", qUtf8Printable(model.fileName));
        co_return std::unexpected(ModelInstallError{tr("The download was cancelled.")});
    }
    if (!state->failure.isEmpty())
        co_return fail(state->failure);
    if (rawReply->error() != QNetworkReply::NoError)
        co_return fail(rawReply->errorString());
    const int status = rawReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        //: %1 is an HTTP status code
        co_return fail(tr("The server answered with status %1.").arg(status));
    }
    if (state->received != expected || state->hash.result().toHex() != model.digest.toLower())
        co_return fail(tr("The downloaded file is damaged (its checksum does not match); it was deleted."));
    if (!file->commit())
        co_return fail(file->errorString());
    qCInfo(lcPlatform, "Modelo %s instalado y verificado.", qUtf8Printable(model.fileName));
    co_return target;
}

} // namespace tessaro
