#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace tessaro {

/// The reply of a request the offline guard refuses: already finished with the guard's error,
/// no response and no data. Its signals come from the event loop, as a real reply's would.
class BlockedNetworkReply : public QNetworkReply {
public:
    BlockedNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                        QNetworkReply::NetworkError error, QObject* parent);

    void abort() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
};

} // namespace tessaro
