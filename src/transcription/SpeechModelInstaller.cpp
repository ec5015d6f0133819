#include "transcription/SpeechModelInstaller.h"

#include "transcription/internal/TranscriptionLogging.h"

#include <qcoro/qcorosignal.h>

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include <memory>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SpeechModelInstaller", text);
}

/// A download that receives nothing for this long is given up.
constexpr int transferTimeoutMs = 60'000;

} // namespace

SpeechModelInstaller::SpeechModelInstaller(OfflineNetworkGuard& network, SpeechModelStore store)
    : m_network(network)
    , m_store(std::move(store))
{
}

bool SpeechModelInstaller::isAllowedSource(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https"_s)
        return true;
    if (url.scheme() != u"http"_s)
        return false;
    const QHostAddress address(url.host());
    return url.host() == u"localhost"_s || (!address.isNull() && address.isLoopback());
}

QCoro::Task<std::expected<QString, TranscriptionError>> SpeechModelInstaller::install(SpeechModelDescriptor model,
                                                                                      Progress progress,
                                                                                      std::stop_token stop)
{
    if (!isAllowedSource(model.url)) {
        qCWarning(lcTranscription, "Origen no seguro para el modelo %s rechazado.", qUtf8Printable(model.fileName));
        co_return std::unexpected(TranscriptionError::assetDownloadFailed(
            tr("The download address is not secure (it must start with https://).")));
    }
    const QString folder = m_store.folder();
    const QString target = m_store.path(model);
    if (!QDir().mkpath(folder)) {
        co_return std::unexpected(TranscriptionError::assetDownloadFailed(
            //: %1 is a folder path
            tr("The folder %1 could not be created.").arg(folder)));
    }
    // QSaveFile writes to a temporary file in the same folder and renames it on commit().
    auto file = std::make_unique<QSaveFile>(target);
    if (!file->open(QIODevice::WriteOnly)) {
        co_return std::unexpected(TranscriptionError::assetDownloadFailed(file->errorString()));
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

    qCInfo(lcTranscription, "Descargando el modelo de voz %s.", qUtf8Printable(model.fileName));
    if (!rawReply->isFinished())
        co_await qCoro(rawReply, &QNetworkReply::finished);

    auto fail = [&](const QString& reason) {
        file->cancelWriting();
        qCWarning(lcTranscription, "La descarga del modelo %s falló: %s", qUtf8Printable(model.fileName),
                  qUtf8Printable(reason));
        return std::unexpected(TranscriptionError::assetDownloadFailed(reason));
    };
    if (stop.stop_requested()) {
        file->cancelWriting();
        qCInfo(lcTranscription, "Descarga del modelo %s cancelada.", qUtf8Printable(model.fileName));
        co_return std::unexpected(TranscriptionError::assetDownloadFailed(tr("The download was cancelled.")));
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
    qCInfo(lcTranscription, "Modelo de voz %s instalado y verificado.", qUtf8Printable(model.fileName));
    co_return target;
}

} // namespace tessaro
