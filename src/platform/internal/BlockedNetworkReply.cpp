#include "platform/internal/BlockedNetworkReply.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tessaro {

BlockedNetworkReply::BlockedNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                                         QNetworkReply::NetworkError error, QObject* parent)
    : QNetworkReply(parent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    // Opening a device clears its error text, so the error is set once it is open.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setError(error, QCoreApplication::translate("OfflineNetworkGuard",
                                                "Offline mode is on: your organization allows no connection to this server."));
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

} // namespace tessaro
