#include "teams/session/internal/BlockedNetworkReply.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tessaro::teams {

BlockedNetworkReply::BlockedNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                                         QNetworkReply::NetworkError error, QObject* parent)
    : QNetworkReply(parent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    setError(error, QCoreApplication::translate("OfflineNetworkGuard",
                                                "Your organization allows no connection to this server."));
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setFinished(true);
    // Callers connect after the reply is returned, so the outcome is announced from the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Q_EMIT errorOccurred(this->error());
            Q_EMIT finished();
        },
        Qt::QueuedConnection);
}

void BlockedNetworkReply::abort()
{
    // Nothing is in flight to stop.
}

qint64 BlockedNetworkReply::readData(char*, qint64)
{
    return -1;
}

} // namespace tessaro::teams
